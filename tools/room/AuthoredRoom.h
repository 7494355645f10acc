// The authoring scene of one room, open as the current scene.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/map/editor/KivMapAbEditor.h"

namespace room {

// One style of one task, as its photo shows it.
struct Style {
  std::string subject;  // "sofa": the name of the task's icon
  std::string photo;    // the name by which the style panel asks for it
  int level = 0;
  engine::ModelPtr model;
  std::vector<engine::MaterialPtr> materials;
};

class AuthoredRoom {
 public:
  static bool Exists(int id);
  // Throws std::runtime_error when the scene does not load.
  explicit AuthoredRoom(int id);

  // Writes <assets>/map/room_<id>.json; throws std::runtime_error unless the game could read it.
  void ExportLayout(const std::filesystem::path& assets);
  // Level 0 is the worn room, 1 to 3 the finished room in each style.
  void ShowLevel(int level);
  // The camera, put at an area's stop or, for a negative area, at the overview.
  engine::Camera& CameraAt(int area);
  // Hides the sea and the island, and frames the building.
  engine::Camera& CameraForPortrait();
  std::vector<Style> Styles();

 private:
  engine::Node& Placed(const std::string& path) const;

  int id_;
  engine::Ref<KivFramework::KivMapAbEditor> editor_;
};

}  // namespace room
