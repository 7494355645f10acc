/*
 * Turns layout text into records and prepares them in two steps. Parse only reads the raw fields;
 * the Init methods then derive positions, rectangles and lookup tables from them. KivMapJson::Init
 * fills just the tables, so each group needs its own Init call, which passes on to its levels and
 * their nodes.
 */
#include "game/map/flat/KivMapJson.h"

namespace KivFramework {

namespace {

constexpr float kTaskZ = -5;

// With the folder "map/build/", the entry "tree:12" is stored under 12 as "map/build/tree".
// Entries without a numeric second part are skipped, and the first entry keeps a repeated id.
void Index(const std::vector<std::string>& entries, const std::string& folder,
           std::map<int, KivMapJsonResource>& table) {
  for (const std::string& entry : entries) {
    const std::vector<std::string> parts = Split(entry, std::string(1, KivMapJson::split));
    const auto id = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!id) continue;
    table.emplace(*id, KivMapJsonResource{folder + parts[0], parts[0]});
  }
}

}  // namespace

static void FromJson(const Json& json, KivMapJsonNode& node) {
  json.Read("pos", node.pos)
      .Read("rid", node.rid)
      .Read("rc", node.rc)
      .Read("flip", node.flip)
      .Read("s", node.s);
}

static void FromJson(const Json& json, KivMapJsonLevel& level) {
  json.Read("ns", level.ns).Read("anim", level.anim).Read("tip", level.tip);
}

static void FromJson(const Json& json, KivMapJsonGroup& group) {
  FromJson(json, static_cast<KivMapJsonNode&>(group));
  json.Read("id", group.id).Read("level", group.level);
}

KivMapJson KivMapJson::Parse(std::string_view text) {
  KivMapJson layout;
  const Json json = Json::Parse(text);
  json.Read("fp", layout.fp)
      .Read("datas", layout.datas)
      .Read("texture", layout.texture)
      .Read("prefab", layout.prefab);
  return layout;
}

// Runs once, so a later call cannot undo SetPosition or SetSort. Short lists leave the defaults:
// three pos values set the place and keep scale 1.
void KivMapJsonNode::Init() {
  if (isInited) return;
  isInited = true;
  if (pos.size() >= 3) posNode = {pos[0], pos[1], pos[2]};
  if (pos.size() >= 5) scaleNode = {pos[3], pos[4], 1};
  if (rc.size() >= 4) rectNode = {rc[0], rc[1], rc[2], rc[3]};
  sort = KivGameCommon::GetMapSortNameFromValue(s);
}

void KivMapJsonLevel::Init() {
  if (tip.size() >= 2) {
    taskPosition = {tip[0], tip[1], kTaskZ};
    hasTaskPosition = true;
  }
  for (auto& node : ns) node.Init();
}

// Unlike the base part, the rest reruns on each call and replaces a value given by
// SetTaskPosDefault.
void KivMapJsonGroup::Init() {
  KivMapJsonNode::Init();
  const Vec2 centre = rectNode.Center();
  taskPosDefault = {centre.x, centre.y, kTaskZ};
  for (auto& each : level) {
    each.Init();
    if (each.HasTaskPosition()) taskPosDefault = each.TaskPosition();
  }
}

void KivMapJson::Init() {
  Index(texture, PathSprite, listRes);
  Index(prefab, PathTemplate, listTemplate);
}

const KivMapJsonResource* KivMapJson::GetResString(int resId) const {
  const auto found = listRes.find(resId);
  return found != listRes.end() ? &found->second : nullptr;
}

const KivMapJsonResource* KivMapJson::GetResTemplateString(int resId) const {
  const auto found = listTemplate.find(resId);
  return found != listTemplate.end() ? &found->second : nullptr;
}

}  // namespace KivFramework
