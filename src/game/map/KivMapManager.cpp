/*
 * Keeps the loaded room and the main scene's part of the home visible or hidden together.
 */
#include "game/map/KivMapManager.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/lib/ui/KivUIManger.h"

namespace KivFramework {

REGISTER_COMPONENT(KivMapManager);

void KivMapManager::Describe(Fields& fields) {
  fields.Optional("world", world);
  fields.Optional("mcamera", mcamera);
}

void KivMapManager::OnStart() {
  if (mcamera) mcamera->SetActive(KivUIManger::Instance() == nullptr);
}

void KivMapManager::SwitchGame() {
  // The world node decides when there is one, and the room is brought into line with it; otherwise
  // the room flips by itself.
  const bool show = world ? !world->IsActiveSelf() : curRoom && !curRoom->IsActiveSelf();
  if (world) world->SetActive(show);
  if (curRoom) curRoom->SetActive(show);
}

void KivMapManager::SetRoom(Node* room) {
  curRoom = room;
  if (curRoom && world) curRoom->SetActive(world->IsActiveSelf());
}

Node* KivMapManager::Element(std::string_view path) const {
  if (!curRoom) return nullptr;
  // With room 3, the path "wall/a" is looked up as "room3/wall/a".
  return curRoom->Find(fmt::format("room{}/{}", KivDecorateData::Instance()->RoomID(), path));
}

}  // namespace KivFramework
