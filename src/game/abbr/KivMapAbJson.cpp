/*
 * Reads a room layout from JSON and refuses it as a whole if a rule is broken. The FromJson
 * functions check each part as it is read, CheckWhole then checks what concerns the lists as a
 * whole, and Parse turns any JsonError into a log line and an empty result. After a successful
 * Parse, Init builds the table from template id to resource that GetResTemplateString searches, so
 * it has to run before the first lookup.
 */
#include "game/abbr/KivMapAbJson.h"

#include <set>

namespace KivFramework {
namespace {

void Require(bool holds, std::string_view key, std::string_view what) {
  if (!holds) throw JsonError(fmt::format("\"{}\" must {}", key, what));
}

void ReadTriple(const Json& json, std::string_view key, std::vector<float>& numbers,
                bool mayBeEmpty = false) {
  json.Read(key, numbers);
  Require(numbers.size() == 3 || (mayBeEmpty && numbers.empty()), key, "hold three numbers");
}

// The id and the name of an entry of a resource table; none for an entry that is not "name:id".
std::optional<std::pair<int, std::string>> SplitEntry(const std::string& entry) {
  // "chair:12" gives 12 and "chair"; "chair" alone or "chair:x" gives none. Parts after the second
  // are ignored.
  const auto parts = Split(entry, ":");
  const auto id = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
  if (!id) return std::nullopt;
  return std::pair(*id, parts[0]);
}

void CheckWhole(const KivMapAbJson& layout) {
  Require(!layout.apos.empty(), "apos", "hold at least the overview");
  // Adding to `area` rather than subtracting from the size keeps an empty list from wrapping
  // around. Of three areas, 0 and 1 are checked.
  for (std::size_t area = 0; area + 1 < layout.apos.size(); ++area) {
    Require(!layout.apos[area].pos.empty(), "apos", "give every area but the last a \"pos\"");
  }
  Require(!layout.path.empty(), "path", "hold an object");
  std::set<int> ids;
  for (const std::string& text : layout.prefab) {
    const auto entry = SplitEntry(text);
    // "chair:12" and "lamp:12" together are refused, as the later one would replace the other in
    // the table. Entries that do not split are passed over here, as in Init.
    Require(!entry || ids.insert(entry->first).second, "prefab", "not repeat the id of " + text);
  }
}

}  // namespace

static void FromJson(const Json& json, KivMapAbJsonNode& node) {
  ReadTriple(json, "pos", node.pos);
  ReadTriple(json, "ro", node.ro, true);
  ReadTriple(json, "sc", node.sc, true);
  json.Read("rid", node.rid).Read("s", node.s);
}

static void FromJson(const Json& json, KivMapAbJsonLevel& level) {
  json.Read("ns", level.ns);
}

static void FromJson(const Json& json, KivMapAbJsonGroup& group) {
  json.Read("id", group.id).Read("ph", group.ph).Read("level", group.level).Read("s", group.s);
  ReadTriple(json, "tips", group.tips);
  // A placed group restyles an object of the scene and needs no nodes of its own.
  if (!group.ph.empty()) return;
  // Before its task is done a group may show nothing, but a style always shows something.
  Require(!group.level.empty(), "level", "hold a look");
  for (std::size_t style = 1; style < group.level.size(); ++style) {
    Require(!group.level[style].ns.empty(), "ns", "hold a node in every style");
  }
}

static void FromJson(const Json& json, KivMapAbJsonAreaPoint& point) {
  ReadTriple(json, "cp", point.cp);
  ReadTriple(json, "cr", point.cr);
  json.Read("ra", point.ra).Read("minrx", point.minrx).Read("maxrx", point.maxrx);
  json.Read("minry", point.minry).Read("maxry", point.maxry);
  json.Read("cs", point.cs).Read("mins", point.mins).Read("maxs", point.maxs);
}

static void FromJson(const Json& json, KivMapAbJsonArea& area) {
  ReadTriple(json, "pos", area.pos, true);
  // Tested on the raw JSON, before anything is read into the point.
  Require(json["point"].IsObject(), "point", "be an object");
  json.Read("point", area.point);
}

static void FromJson(const Json& json, KivMapAbJsonPath& path) {
  for (int area = 0; area < KivMapAbJsonPath::kAreaCount; ++area) {
    const std::string key = fmt::format("p{}", area);
    json.Read(key, path.points[area]);
    // Six numbers make two points, while seven are refused; an area without a path is allowed.
    Require(!path.points[area] || path.points[area]->size() % 3 == 0, key, "hold whole triples");
  }
}

void KivMapAbJsonNode::Init() {
  // The exchange sets the mark and returns its old value, so the sort name is looked up on the
  // first call only.
  if (!std::exchange(isInited, true)) sort = KivGameCommon::GetMapSortNameFromValue(s);
}

void KivMapAbJsonLevel::Init() {
  for (KivMapAbJsonNode& node : ns) node.Init();
}

void KivMapAbJsonGroup::Init() {
  // The qualified name is needed: a plain Init() would call this method again without end.
  KivMapAbJsonNode::Init();
  for (KivMapAbJsonLevel& look : level) look.Init();
}

const std::vector<float>* KivMapAbJsonPath::Path(int area) const {
  // The range is tested before the index is used. The pointer leads into this layout and must not
  // outlive it.
  return area >= 0 && area < kAreaCount && points[area] ? &*points[area] : nullptr;
}

std::optional<KivMapAbJson> KivMapAbJson::Parse(std::string_view file, std::string_view text) {
  try {
    KivMapAbJson layout;
    const Json json = Json::Parse(text);
    json.Read("fp", layout.fp).Read("datas", layout.datas).Read("apos", layout.apos);
    json.Read("texture", layout.texture).Read("prefab", layout.prefab).Read("path", layout.path);
    CheckWhole(layout);
    return layout;
  } catch (const JsonError& error) {
    Log::Error(fmt::format("The room layout {} cannot be used: {}", file, error.what()));
    return std::nullopt;
  }
}

// Fills the table anew for the room, so pointers from earlier lookups do not survive a second
// call.
void KivMapAbJson::Init(int roomId) {
  *pathTemplate_ = fmt::format("abbr/room{}/Prefab/", roomId);
  *pathMaterial_ = fmt::format("abbr/room{}/Material/", roomId);
  listTemplate_.clear();
  for (const std::string& text : prefab) {
    if (const auto entry = SplitEntry(text)) {
      listTemplate_[entry->first] = {PathTemplate() + entry->second, entry->second};
    }
  }
}

const KivMapAbJsonResource* KivMapAbJson::GetResTemplateString(int resId) const {
  const auto found = listTemplate_.find(resId);
  return found != listTemplate_.end() ? &found->second : nullptr;
}

Vec3 TripleAt(const std::vector<float>& numbers, std::size_t first, Vec3 fallback) {
  // Three numbers from `first` must exist: a list of three works from 0, but from 1 it gives the
  // fallback, as an empty list does.
  return first + 3 <= numbers.size() ? Vec3(numbers[first], numbers[first + 1], numbers[first + 2])
                                     : fallback;
}

}  // namespace KivFramework
