// The room authoring tool. It sits on the node "Game" of an authoring scene and exports that scene as a room
// layout. Under `groups_list` come the marker "fristpos" and the groups; under `taskpoint` the areas' camera
// stops; under `path` the nodes "p0" to "p4", whose children are the points of each flight.
#pragma once

#include <filesystem>
#include <set>

#include "game/Game.h"
#include "game/abbr/KivRoomCamera.h"
#include "game/map/editor/KivExportJson.h"

namespace KivFramework {

class KivMapAbGroupEditor;

class KivMapAbEditor : public Component {
 public:
  static constexpr std::string_view kStartMarker = "fristpos";

  static KivMapAbEditor* Instance() { return *instance_; }

  std::string JsonName = "room_1";
  SpritePtr taskIcon;
  Ref<KivRoomCamera> camera;
  Ref<Node> path;
  Ref<Node> groups_list;
  Ref<Node> taskpoint;

  void RefrushMapSize() { mapSize_ = GetNode()->Size(); }
  Vec2 MapSize() const { return mapSize_; }
  Vec2 HalfSize() const { return mapSize_ / 2.f; }
  float SizeCount() const { return mapSize_.x * mapSize_.y; }

  // Editing.
  KivMapAbGroupEditor* CreateGroup(bool isAutoLevel);
  std::string GetGroupId() const;  // the next free number
  void Clear();                    // all groups
  void ShowOrHide();               // the task markers
  void Show(int child);            // only that child of every group: 1 is "lv0"
  void AllShow();
  // Makes the node of a record of the older 2D export. Null, with a warning, when its picture or template
  // is missing.
  Node* CreateExportNode(const KivExportJsonNode& record, Node* parent, bool usePosition) const;

  // Exporting. Writes <dataFolder>/Resources/map/<JsonName>.json; false, with an error in the log, when the
  // scene lacks something or the file cannot be written.
  bool Save(const std::filesystem::path& dataFolder);
  std::filesystem::path ExportFile(const std::filesystem::path& dataFolder) const;
  // False when this export already has it.
  bool AddGroupId(const std::string& name) { return groupIds_.insert(name).second; }
  bool AddTask(int id) { return taskIds_.insert(id).second; }
  // A new name gets the next id. Ids last as long as the tool, so exports agree on them.
  int GetResId(const std::string& textureName) { return IdIn(resTextures_, textureName); }
  int GetResTemplateId(const Node& node) { return IdIn(resTemplate_, node.name); }
  int GetResMaterialId(const std::string& materialName) { return IdIn(resMaterial_, materialName); }

  // These add members to the object `out`.
  static void JsonWritePos(Json& out, std::string_view key, const Node& node);
  static void JsonWriteAngel(Json& out, std::string_view key, const Node& node);
  static void JsonWriteScale(Json& out, std::string_view key, const Node& node);
  static void JsonWriteMaterial(Json& out, std::string_view key, const Node& node);
  void JsonWriterRes(Json& out, const Node& node);
  // A point with each number rounded to three decimals, halves to even.
  static Json Rounded(Vec3 point);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  using ResourceTable = std::vector<std::pair<std::string, int>>;

  std::vector<Node*> Groups() const;
  int IdIn(ResourceTable& table, const std::string& name);
  Json Export();
  void WriteResAreaPos(Json& out) const;
  void WritePath(Json& out) const;

  static inline ProcessLocal<Ref<KivMapAbEditor>> instance_;

  Vec2 mapSize_{0};
  std::set<std::string> groupIds_;
  std::set<int> taskIds_;
  int resId_ = 0;
  ResourceTable resTextures_, resTemplate_, resMaterial_;
};

}  // namespace KivFramework
