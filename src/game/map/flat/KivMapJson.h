// The layout records of the flat map of sprites on layers: groups of nodes, each group with its levels, and
// the tables of sprite and template resources. Keys are those of the layout file; a missing key keeps the
// default.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/common/KivGameCommon.h"

namespace KivFramework {

struct KivMapJsonResource {
  std::string fullName;  // folder and name
  std::string fileName;
};

struct KivMapJsonNode {
  std::vector<float> pos;  // x, y, z, then scale x and y
  int rid = 0;
  std::vector<float> rc;  // x, y, width, height
  std::vector<int> flip;  // x, y; 1 is flipped
  int s = static_cast<int>(KivMapSort::Build);

  Rect rectNode{};
  Vec3 posNode{0};
  Vec3 scaleNode{1, 1, 1};
  KivMapSort sort = KivMapSort::Build;
  bool isInited = false;

  // Derives the values once.
  void Init();
  KivMapSort Sort() const { return sort; }
  void SetSort(KivMapSort value) { sort = value; }
  std::string SortName() const { return KivGameCommon::GetMapSortName(static_cast<int>(sort)); }
  int ResId() const { return rid; }
  const Rect& GetRect() const { return rectNode; }
  Vec3 Position() const { return posNode; }
  Vec3 Scale() const { return scaleNode; }
  void SetPosition(Vec3 position) { posNode = position; }
  bool FlipX() const { return flip.size() >= 2 && flip[0] == 1; }
  bool FlipY() const { return flip.size() >= 2 && flip[1] == 1; }
};

struct KivMapJsonLevel {
  std::vector<KivMapJsonNode> ns;
  std::string anim;
  std::vector<float> tip;  // the task marker's x and y
  Vec3 taskPosition{0};
  bool hasTaskPosition = false;

  void Init();
  bool HasTaskPosition() const { return hasTaskPosition; }
  Vec3 TaskPosition() const { return taskPosition; }
};

struct KivMapJsonGroup : KivMapJsonNode {
  std::string id;
  std::vector<KivMapJsonLevel> level;
  Vec3 taskPosDefault{0};

  // The last level with a tip gives the default task position; without one, the centre of the rectangle.
  void Init();
  const std::string& name() const { return id; }
  int MaxLevel() const { return static_cast<int>(level.size()); }
  Vec3 TaskPosDefault() const { return taskPosDefault; }
  void SetTaskPosDefault(Vec3 value) { taskPosDefault = value; }
};

class KivMapJson {
 public:
  static constexpr char split = ':';
  static constexpr const char* PathSprite = "map/build/";
  static constexpr const char* PathTemplate = "map/prefab/";

  // Throws JsonError for a text that is no layout.
  static KivMapJson Parse(std::string_view text);

  std::vector<float> fp;
  std::vector<KivMapJsonGroup> datas;
  std::vector<std::string> texture;  // "name:id"
  std::vector<std::string> prefab;
  std::map<int, KivMapJsonResource> listRes;
  std::map<int, KivMapJsonResource> listTemplate;

  void Init();
  const KivMapJsonResource* GetResString(int resId) const;
  const KivMapJsonResource* GetResTemplateString(int resId) const;
  Vec3 FristPos() const { return fp.size() >= 2 ? Vec3(fp[0], fp[1], 0) : Vec3(0); }
};

}  // namespace KivFramework
