// Loads the scene of the current room ("map_<id>") into the main scene, hands its top node to KivMapManager,
// and replaces it on a room switch.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivViwerRoom : public SceneSingleton<KivViwerRoom> {
 public:
  static constexpr char kRoomRoot[] = "Room";  // the top node of a room scene
  static std::string SceneName(int roomId) { return fmt::format("map_{}", roomId); }

  std::shared_ptr<SceneLoad> async;  // the load under way
  std::string room;                  // the loaded room scene

  void LoadRoom();
  // Unloads the room scene and loads that of the decoration's current room.
  void RemoveScene();
  // Loads a scene with a bar that creeps to its end, announced a frame at a time (KivEventAsyncSceneBar).
  Routine LoadRoom(std::string scenename);

 protected:
  void OnStart() override { LoadRoom(); }

 private:
  Routine HandOver(std::shared_ptr<SceneLoad> load);
};

}  // namespace KivFramework
