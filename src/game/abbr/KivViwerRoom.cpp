#include "game/abbr/KivViwerRoom.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/lib/log/KivTDLog.h"

namespace KivFramework {

REGISTER_COMPONENT(KivViwerRoom);

void KivViwerRoom::LoadRoom() {
  const int roomId = KivDecorateData::Instance()->RoomID();
  KivTDLog::Event("Room", fmt::format("RoomId:{}", roomId));
  room = SceneName(roomId);
  async = Scenes::LoadAsync(room, SceneMode::Additive);
}

void KivViwerRoom::RemoveScene() {
  if (!room.empty()) Scenes::Unload(room);
  LoadRoom();
}

}  // namespace KivFramework
