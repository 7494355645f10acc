// One decoration group of an authoring scene, on a node named "g" and the task id. Its children are the
// marker "task" and the looks "lv0" to "lv3"; a look's children are named after their templates.
#pragma once

#include "game/Game.h"
#include "game/common/KivGameCommon.h"

namespace KivFramework {

class KivMapAbEditor;

class KivMapAbGroupEditor : public Component {
 public:
  static constexpr std::string_view kTaskMarker = "task";
  static constexpr int kLevelCount = 4;

  std::string groupId;
  std::string environmentPath;    // of its object in the room scene, when it has no templates
  std::vector<Ref<Node>> levels;  // those that CreateLevel made
  Rect rect;

  // The tool on the node "Game", or null.
  static KivMapAbEditor* Map();
  KivMapSort Sort() const { return sort_; }
  // Puts the sprites of every look on that layer.
  void SetSort(KivMapSort sort);

  void CreateLevel();
  int GetLevelId();  // hands out the next number
  // Shows only that look.
  void SetLevel(int level);
  // Gives every look a KivMatEditor, or takes it away.
  void AddMaterial();
  void RemoveMaterial();
  void ChangeColor(int level, Color color);
  void MergeGroupRect(const Rect& other);

  // These add to the list `out`, unless a name is faulty, which they log.
  void Save(Json& out);
  void WriteLevel(Json& out, const Node& level) const;
  static void WriteMap(Json& out, std::string_view key, const std::vector<std::string>& texts);

  void Describe(Fields& fields) override;

 private:
  std::vector<Node*> LevelNodes() const;
  std::vector<Node*> NumberedLevels() const;
  Node* FindLevel(int level) const;

  int level_ = -1;
  bool isInitedRect_ = false;
  KivMapSort sort_ = KivMapSort::Build;
};

}  // namespace KivFramework
