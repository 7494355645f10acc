// Loads the scene of the current room ("map_<id>") into the main scene, and replaces it on a room switch.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivViwerRoom : public SceneSingleton<KivViwerRoom> {
 public:
  static std::string SceneName(int roomId) { return fmt::format("map_{}", roomId); }

  std::shared_ptr<SceneLoad> async;  // the load under way
  std::string room;                  // the loaded room scene

  void LoadRoom();
  // Unloads the room scene and loads that of the decoration's current room.
  void RemoveScene();

 protected:
  void OnStart() override { LoadRoom(); }
};

}  // namespace KivFramework
