/*
 * Loads room scenes on top of the running one. LoadRoom without a name takes the current room id
 * and leaves HandOver waiting to pass the scene's root to KivMapManager; RemoveScene unloads the
 * scene, clears that root and loads again. The overload with a name holds activation back while it
 * drives a progress bar.
 */
#include "game/abbr/KivViwerRoom.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/map/KivMapManager.h"

namespace KivFramework {

REGISTER_COMPONENT(KivViwerRoom);

void KivViwerRoom::LoadRoom() {
  const int roomId = KivDecorateData::Instance()->RoomID();
  KivTDLog::Event("Room", fmt::format("RoomId:{}", roomId));
  room = SceneName(roomId);
  async = Scenes::LoadAsync(room, SceneMode::Additive);
  Start(HandOver(async));
}

Routine KivViwerRoom::HandOver(std::shared_ptr<SceneLoad> load) {
  const SceneLoad* watched = load.get();  // the routine's own copy keeps it alive
  co_await Until([watched] { return watched->isDone; });
  // When async has moved on to a newer load, that load's own routine hands over its room, and this
  // one must not.
  if (load->failed || load != async) co_return;
  for (Node* top : Scenes::TopNodes(load->name)) {
    if (top->name != kRoomRoot) continue;
    if (KivMapManager* rooms = KivMapManager::Instance()) rooms->SetRoom(top);
  }
}

void KivViwerRoom::RemoveScene() {
  if (!room.empty()) Scenes::Unload(room);
  if (KivMapManager* rooms = KivMapManager::Instance()) rooms->SetRoom(nullptr);
  LoadRoom();
}

Routine KivViwerRoom::LoadRoom(std::string scenename) {
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scenename, SceneMode::Additive);
  load->allowActivation = false;
  float bar = 0;
  while (!load->allowActivation) {
    bar += KivUIManger::kBarStep;
    // The bar waits at 0.99 while the scene is not ready, so 1 is sent only in the pass that
    // allows activation.
    if (bar >= 1 && load->progress < SceneLoad::kReady) bar = 0.99f;
    if (load->progress >= SceneLoad::kReady && bar >= 1) {
      load->allowActivation = true;
      room = scenename;
      async = load;
    }
    KivEventAsyncSceneBar{std::min(bar, 1.f)};
    co_await NextFrame();
  }
}

}  // namespace KivFramework
