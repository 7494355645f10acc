/*
 * Splits the JSON rows of the rooms into indexes and answers lookups from them. A task object is
 * read into two records, which Add files under the room key plus their own number. The queries
 * share the one `indexes` object, which Clear empties, so they know only the rows added since
 * then. A decoration finds its award through `dictcontrast`, because a task's `id` and its award's
 * `seq` may differ.
 */
#include "game/data/KivJsonHomeDesign.h"

#include <algorithm>
#include <set>

#include "game/common/Hux.h"
#include "game/data/Saturate.h"

namespace KivFramework {

namespace {

// The keys that a link of "-1" makes; asking for them is no mistake.
constexpr int kNoLinkInRoom1 = 99;
// The room key plus -1: 100 - 1 above, 200 - 1 here. A missing key in another room, such as 299,
// is still logged.
constexpr int kNoLinkInRoom2 = 199;

struct Indexes {
  KivRowIndex<int, HomeInfo> dictHome;
  KivRowIndex<int, HomeAwd> dictAwd;
  std::map<int, int> dictcontrast;                    // decoration key to award key
  std::map<int, std::vector<std::string>> dictphase;  // by room key
  std::map<int, std::set<int>> guard;                 // area key to task ids
};

ProcessLocal<Indexes> indexes;

int RoomKey(int room) {
  return Saturate(std::int64_t{room} * KivJsonHomeDesign::kKeysPerRoom);
}

}  // namespace

void FromJson(const Json& json, HomeInfo& row) {
  json.Read("id", row.id)
      .Read("link", row.link)
      .Read("area", row.area)
      .Read("plot", row.plot)
      .Read("image", row.image)
      .Read("name", row.name)
      .Read("desc", row.desc)
      .Read("phase", row.phase);
}

void FromJson(const Json& json, HomeAwd& row) {
  json.Read("seq", row.seq).Read("expense", row.expense).Read("awd", row.awd);
}

// Both readers get the same object, and each picks out its own members.
void FromJson(const Json& json, HomeData& row) {
  FromJson(json, row.info);
  FromJson(json, row.award);
}

void FromJson(const Json& json, KivJsonHomeMeta& row) {
  json.Read("id", row.id).Read("data", row.data);
}

const HomeInfo* KivJsonHomeDesign::GetHomeInfo(int key) {
  const HomeInfo* info = indexes->dictHome.Find(key);
  if (info == nullptr && key != kNoLinkInRoom1 && key != kNoLinkInRoom2) {
    Hux::Error(fmt::format("KivJsonHome homeinfo id is null: {}", key));
  }
  return info;
}

int KivJsonHomeDesign::HomeContrast(int key) {
  const auto found = indexes->dictcontrast.find(key);
  if (found != indexes->dictcontrast.end()) return found->second;
  Hux::Error(fmt::format("KivJson homecontrast is null: {}", key));
  return -1;
}

const HomeAwd* KivJsonHomeDesign::GetHomeAwd(int key) {
  // HomeContrast has already logged an unknown decoration, so -1 needs no second error line.
  const int awardKey = HomeContrast(key);
  if (awardKey == -1) return nullptr;
  const HomeAwd* award = indexes->dictAwd.Find(awardKey);
  if (award == nullptr) Hux::Error(fmt::format("KivJson homeawd is null: {}", key));
  return award;
}

// Stages are tried in file order, so their maxima have to rise. With maxima 5 and 12, a `count` of
// 7 passes the first and reports 12 with a previous maximum of 5; a `count` of 12 reports nothing.
void KivJsonHomeDesign::GetRoomBar(int room, int count, const RoomBarFunc& report) {
  const auto phases = indexes->dictphase.find(RoomKey(room));
  if (phases == indexes->dictphase.end()) return;
  int previousMax = 0;
  for (const std::string& phase : phases->second) {
    const int max = ParseInt(Split(phase, ":")[0]).value_or(0);
    if (count < max) return report(phase, max, previousMax);
    previousMax = max;
  }
}

int KivJsonHomeDesign::FindAreaTask(int areaKey, std::vector<int>& done) {
  // The two sequences are compared position by position, so both must ascend: area {1, 2, 3} with
  // `done` {2, 1} gives 3. This needs `done` to hold distinct ids of this area only.
  std::ranges::sort(done);
  const auto area = indexes->guard.find(areaKey);
  if (area == indexes->guard.end()) {
    Hux::Error(fmt::format("KivJson FindAreaTask find area fail {}", areaKey));
    return 0;
  }
  // Past this test `done` is the shorter one, so mismatch stops inside the area's set and `in1`
  // can be dereferenced.
  if (done.size() >= area->second.size()) return 0;
  const int task = *std::ranges::mismatch(area->second, done).in1;
  Log::Error(fmt::format("============{}", task));
  return task;
}

int KivJsonHomeDesign::Incomplete(int room, const std::vector<int>& done) {
  // The map runs in key order, so the first hit is the lowest task. Key 203 is taken apart as room
  // 2, task 3, which works only for task ids below 100.
  for (const auto& [key, awardKey] : indexes->dictcontrast) {
    const int task = key % kKeysPerRoom;
    if (key / kKeysPerRoom == room && std::ranges::find(done, task) == done.end()) return task;
  }
  return 0;
}

void KivJsonHomeDesign::Clear() {
  *indexes = {};
}

void KivJsonHomeDesign::Add(KivJsonHomeMeta room) {
  // The sum is made in 64 bits, so a large number in the file cannot overflow int.
  const auto keyOf = [&](int number) { return Saturate(std::int64_t{room.id} + number); };
  for (const auto& [info, award] : room.data) {
    // The set keeps the ids sorted and unique, as FindAreaTask needs.
    indexes->guard[keyOf(info.area)].insert(info.id);
    indexes->dictHome.Add(keyOf(info.id), info);
    indexes->dictAwd.Add(keyOf(award.seq), award);
    indexes->dictcontrast[keyOf(info.id)] = keyOf(award.seq);
    if (!info.phase.empty()) indexes->dictphase[room.id].push_back(info.phase);
  }
}

}  // namespace KivFramework
