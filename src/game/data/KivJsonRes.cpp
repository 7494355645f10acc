/*
 * Keeps the resource rows and finds them by id, by file name or by preload level. FromJson derives
 * the short file name and the preload settings, which Add then uses to place the row in the
 * indexes. The rows have one owner, the deque, and the lookups hand out pointers into it. Clear
 * drops the rows, so pointers obtained earlier must not be used after a reload.
 */
#include "game/data/KivJsonRes.h"

#include <algorithm>

#include "game/lib/utility/KivStringUtility.h"

namespace KivFramework {

namespace {

struct PreloadGroup {
  int level;
  std::vector<const KivJsonResMeta*> rows;
};

struct Indexes {
  // A deque does not move its elements when it grows at the end, so the pointers in the other
  // members stay valid; a vector would break them.
  std::deque<KivJsonResMeta> rows;
  std::map<int, const KivJsonResMeta*> dictRes;
  std::map<std::string, const KivJsonResMeta*> dictResName;
  std::vector<PreloadGroup> dictResPreload;
};

ProcessLocal<Indexes> indexes;

// "lv=2;c=3;lt=1" gives level 2, count 3 and `toLayer` false. Without "lv" the level stays at the
// largest int, so no lower Preload level includes the row.
KivPreloadData ParsePreload(const std::string& text) {
  KivPreloadData settings;
  for (const auto& [key, value] : KivStringUtility::StringToDictionary(text)) {
    if (key == "lv") settings.level = ParseTableInt(value);
    if (key == "c") settings.count = ParseTableInt(value);
    if (key == "lt") settings.toLayer = value != "1";
  }
  return settings;
}

}  // namespace

void FromJson(const Json& json, KivJsonResMeta& row) {
  json.Read("id", row.id)
      .Read("type", row.type)
      .Read("file", row.file)
      .Read("frame", row.frame)
      .Read("param", row.param)
      .Read("imgscale", row.imgscale);
  // "ui/icons/star" gives "star".
  row.fileName = Split(row.file, "/").back();
  std::string preload;
  json.Read("preload", preload);
  // Without a preload text `preloadData` stays empty, which keeps the row out of the preload
  // groups.
  if (!preload.empty()) row.preloadData = ParsePreload(preload);
}

const KivJsonResMeta* KivJsonRes::GetDataFromId(int id) {
  const auto found = indexes->dictRes.find(id);
  return found == indexes->dictRes.end() ? nullptr : found->second;
}

const KivJsonResMeta* KivJsonRes::GetDataFromName(const std::string& fileName) {
  const auto found = indexes->dictResName.find(fileName);
  return found == indexes->dictResName.end() ? nullptr : found->second;
}

std::vector<const KivJsonResMeta*> KivJsonRes::Preload(int level) {
  std::vector<const KivJsonResMeta*> wanted;
  for (const auto& [groupLevel, rows] : indexes->dictResPreload) {
    if (groupLevel <= level) wanted.insert(wanted.end(), rows.begin(), rows.end());
  }
  return wanted;
}

void KivJsonRes::Clear() {
  *indexes = {};
}

void KivJsonRes::Add(KivJsonResMeta row) {
  const KivJsonResMeta* kept = &indexes->rows.emplace_back(std::move(row));
  // Assignment lets a later row take over the id. The earlier row stays in `rows`, and in its
  // preload group if it has one.
  indexes->dictRes[kept->id] = kept;
  // Folders are not part of the key: "ui/star" and "fx/star" share "star", and the later row is
  // found.
  if (!kept->file.empty()) indexes->dictResName[kept->fileName] = kept;
  if (!kept->preloadData) return;

  std::vector<PreloadGroup>& groups = indexes->dictResPreload;
  auto group = std::ranges::find(groups, kept->preloadData->level, &PreloadGroup::level);
  // A new level goes at the end, so groups keep the order of first appearance. If the file names
  // levels 3, 1, 2, Preload(2) returns the rows of 1 and then those of 2. The iterator is taken
  // anew because the insertion may move the groups.
  if (group == groups.end()) group = groups.insert(group, {kept->preloadData->level, {}});
  group->rows.push_back(kept);
}

}  // namespace KivFramework
