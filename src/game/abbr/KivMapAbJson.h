// The layout of a room, as read from "map/room_<id>": its decoration groups with their four looks, its
// areas with their camera stops, and the camera paths. Positions are the world's; angles are degrees.
#pragma once

#include <array>

#include "game/Game.h"
#include "game/common/KivGameCommon.h"

namespace KivFramework {

struct KivMapAbJsonResource {
  std::string fullName;  // the path to load
  std::string fileName;
};

// One placed object of a look.
struct KivMapAbJsonNode {
  std::vector<float> pos;
  std::vector<float> ro;  // empty: no rotation
  std::vector<float> sc;  // empty: scale 1
  int rid = 0;
  int s = static_cast<int>(KivMapSort::Build);
  KivMapSort sort = KivMapSort::Build;  // from `s`, once Init has run
  bool isInited = false;

  void Init();
  std::string SortName() const { return KivGameCommon::GetMapSortName(static_cast<int>(sort)); }
};

struct KivMapAbJsonLevel {
  std::vector<KivMapAbJsonNode> ns;

  void Init();
};

// What one decoration task changes.
struct KivMapAbJsonGroup : KivMapAbJsonNode {
  std::string id;           // "g" and the task id
  std::vector<float> tips;  // where the task's marker stands
  std::string ph;           // the path of its object in the room scene; empty when it is made from templates
  std::vector<KivMapAbJsonLevel> level;  // the worn look, then the three styles

  void Init();
  int MaxLevel() const { return static_cast<int>(level.size()); }
};

// A camera pose and the limits of turning from it.
struct KivMapAbJsonAreaPoint {
  std::vector<float> cp, cr;
  float ra = 0;
  float minrx = 0, maxrx = 0, minry = 0, maxry = 0;
  bool cs = false;
  float mins = 0, maxs = 0;
};

struct KivMapAbJsonArea {
  std::vector<float> pos;  // where its marker stands; empty for the overview
  KivMapAbJsonAreaPoint point;
};

// For each area, the points between the overview and its stop, as a flat list of triples.
struct KivMapAbJsonPath {
  static constexpr int kAreaCount = 5;

  std::array<std::optional<std::vector<float>>, kAreaCount> points;

  // Null for an area that has none.
  const std::vector<float>* Path(int area) const;
};

class KivMapAbJson {
 public:
  // None when the text is not a sound layout, which is logged with `file` and the key at fault.
  static std::optional<KivMapAbJson> Parse(std::string_view file, std::string_view text);
  // The folders of the room that was initialised last.
  static const std::string& PathTemplate() { return *pathTemplate_; }
  static const std::string& PathMaterial() { return *pathMaterial_; }

  std::vector<float> fp;
  std::vector<KivMapAbJsonGroup> datas;
  std::vector<KivMapAbJsonArea> apos;  // by area index; the last is the overview
  std::vector<std::string> texture;    // "name:id"
  std::vector<std::string> prefab;
  std::vector<KivMapAbJsonPath> path;

  // Indexes the templates, which are in that room's folder.
  void Init(int roomId);
  // Null for an unknown id.
  const KivMapAbJsonResource* GetResTemplateString(int resId) const;
  // Always null: a room's textures are not indexed.
  const KivMapAbJsonResource* GetResString(int /*resId*/) const { return nullptr; }
  Vec3 FristPos() const { return fp.size() >= 2 ? Vec3(fp[0], fp[1], 0) : Vec3(0); }

 private:
  static inline ProcessLocal<std::string> pathTemplate_;
  static inline ProcessLocal<std::string> pathMaterial_;

  std::map<int, KivMapAbJsonResource> listTemplate_;
};

// The point that starts at `first` in a list of numbers; `fallback` when the list is too short.
Vec3 TripleAt(const std::vector<float>& numbers, std::size_t first = 0, Vec3 fallback = Vec3(0));

}  // namespace KivFramework
