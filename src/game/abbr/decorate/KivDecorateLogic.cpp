/*
 * Keeps the saved progress of the current room: the done tasks with their styles, and the open
 * tasks. Each of the two is one text with a segment per room; ReadSegment and DealData read and
 * replace the segment of roomID, so Init has to set that first. The lists in memory are a view of
 * the styles: a purchase or a restyle goes through UpdateData, which writes the record and has
 * HaveTask rebuild them. SetTask marks a task as done before it works out from the links which
 * tasks open next.
 */
#include "game/abbr/decorate/KivDecorateLogic.h"

#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonHomeDesign.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivWorkData.h"

namespace KivFramework {
namespace {

// A styles segment reads "3:5:2:6:1_2:8:3": area 3 with task 5 in style 2 and task 6 in style 1,
// then area 2 with task 8 in style 3. An open list reads "1_5_7": room 1, then tasks 5 and 7.
constexpr char kAreaSeparator[] = "_";
constexpr char kFieldSeparator[] = ":";
constexpr char kTaskSeparator[] = "_";
constexpr char kLinkSeparator[] = ",";
constexpr char kNoLink[] = "-1";

const HomeInfo* InfoOf(int room, int task) {
  return KivJsonHomeDesign::GetHomeInfo(room * KivJsonHomeDesign::kKeysPerRoom + task);
}

}  // namespace

void KivDecorateLogic::Init() {
  // Starts the clock for the first purchase, so that its analytics have a time to count from.
  if (KivLocalDB::JRead(KivLocalDB::DEC_TASK).empty()) {
    KivLocalDB::JSave(KivLocalDB::DEC_TASK, std::to_string(KivDateTools::Timestamp(0)));
  }
  roomID = KivGameTools::IntParse(Split(SaveRoom(), kFieldSeparator)[0]);
  if (roomID < 1) {
    Hux::Error(fmt::format("The room record names no room, room 1 is used: {}", room));
    roomID = 1;
  }
  const std::string tasks = GetTask();
  if (!tasks.empty()) {
    // A list that names another room is only reported; it stays in the record and is read as this
    // room's.
    const int owner = KivGameTools::IntParse(Split(tasks, kTaskSeparator)[0]);
    if (owner != roomID) {
      Hux::Error(fmt::format("The open tasks of room {} name room {}: {}", roomID, owner, tasks));
    }
  }
  HaveTask(roomID);
}

std::string KivDecorateLogic::SaveRoom() {
  // Read from the store each time, so `room` is only the last text seen; an empty record stands
  // for the default room.
  room = KivWorkData::Instance()->GetD(KivWorkData::WD_DATA_ROOM);
  if (room.empty()) room = kDefaultRoom;
  return room;
}

void KivDecorateLogic::SaveRoom(const std::string& text) {
  room = text;
  KivWorkData::Instance()->SetD(KivWorkData::WD_DATA_ROOM, text);
}

// Leaves the whole record in `data` and returns the part of roomID, counted from 1: room 2 is part
// 1. A record with fewer parts gives "", the same as a room without progress.
std::string KivDecorateLogic::ReadSegment(int slot, std::string& data) const {
  data = KivWorkData::Instance()->GetD(slot);
  const auto parts = Split(data, kRoomSeparator);
  return roomID - 1 < std::ssize(parts) ? parts[roomID - 1] : "";
}

std::string KivDecorateLogic::GetSaveDecorate() {
  std::string segment = ReadSegment(KivWorkData::WD_DATA_DEC, dec);
  if (dec.empty() || roomID > std::ssize(Split(dec, kRoomSeparator))) return "";
  // AddTasks writes the record, so the flag lets it run at the first read that finds a segment for
  // the room, not at each one. The check above comes first, so an empty record does not use the
  // flag up.
  if (!std::exchange(hasAdd, true)) {
    AddTasks(segment);
  }
  return segment;
}

void KivDecorateLogic::SetSaveDecorate(const std::string& segment) {
  DealData(KivWorkData::WD_DATA_DEC, segment, dec);
}

std::string KivDecorateLogic::GetTask() {
  return ReadSegment(KivWorkData::WD_DATA_DEC_TASK, dec_task);
}

void KivDecorateLogic::SetTask(const std::string& segment) {
  DealData(KivWorkData::WD_DATA_DEC_TASK, segment, dec_task);
}

// A room's segment is written in its own place: missing lower rooms get empty segments, so the record never
// hands a room's progress to another.
void KivDecorateLogic::DealData(int slot, const std::string& value, std::string& data) {
  // Read afresh, so that the segments of the other rooms are written back as they are stored now.
  // For room 3 and a record of one segment, the list grows to three: the old one, an empty one and
  // the value.
  data = KivWorkData::Instance()->GetD(slot);
  std::vector<std::string> parts = data.empty() ? std::vector<std::string>{} : Split(data, kRoomSeparator);
  if (std::ssize(parts) < roomID) parts.resize(roomID);
  parts[roomID - 1] = value;
  data = Join(parts, kRoomSeparator);
  KivWorkData::Instance()->SetD(slot, data);
}

// Gives tasks listed in addhome to a player who has already started their area, as done in style
// 1. An area that is not in the segment gets nothing.
void KivDecorateLogic::AddTasks(std::string& segment) {
  std::vector<std::string> areas = Split(segment, kAreaSeparator);
  bool changed = false;
  for (std::string& area : areas) {
    for (const int key : KivGameCommon::addhome) {
      if (key / KivJsonHomeDesign::kKeysPerRoom != roomID) continue;
      const HomeInfo* info = KivJsonHomeDesign::GetHomeInfo(key);
      if (info == nullptr) continue;
      const std::string task = std::to_string(key - roomID * KivJsonHomeDesign::kKeysPerRoom);
      // Split again for each key, because an earlier key may have lengthened the same area.
      const auto fields = Split(area, kFieldSeparator);
      if (fields[0] != std::to_string(info->area)) continue;
      bool held = false;
      // Tasks stand at the odd places and their styles at the even ones, so a style that equals
      // the task's number is not taken for it.
      for (std::size_t at = 1; at < fields.size(); at += 2) held = held || fields[at] == task;
      if (held) continue;
      if (fields.size() == 1) {
        area += ":" + task + ":1";
      } else {
        // Goes in right behind the area: task 9 turns "3:5:2" into "3:9:1:5:2". An area alone,
        // "3", becomes "3:9:1" above.
        area.insert(fields[0].size() + 1, task + ":1:");
      }
      changed = true;
    }
  }
  if (!changed) return;
  segment = Join(areas, kAreaSeparator);
  DealData(KivWorkData::WD_DATA_DEC, segment, dec);
}

// Reads what it can and reports a broken segment once at the end. Nothing is written here; the
// next UpdateData saves the repaired form.
std::vector<KivDecorateLogic::AreaSegment> KivDecorateLogic::ParseStyles(const std::string& segment) const {
  std::vector<AreaSegment> areas;
  bool broken = false;
  std::set<int> tasks;
  const auto areaOf = [&](int area) -> AreaSegment& {
    const auto found = std::ranges::find(areas, area, &AreaSegment::area);
    if (found != areas.end()) return *found;
    return areas.emplace_back(AreaSegment{area, {}});
  };
  for (const std::string& text : Split(segment, kAreaSeparator)) {
    if (text.empty()) continue;
    const auto fields = Split(text, kFieldSeparator);
    const int area = KivGameTools::IntParse(fields[0]);
    // An area and its pairs make an odd number of fields, at least three. "3:5:2:6" has four: task
    // 5 is kept, and task 6, which has no style, is dropped.
    broken = broken || fields.size() % 2 == 0 || fields.size() < 3 ||
             std::ranges::find(areas, area, &AreaSegment::area) != areas.end();
    for (std::size_t at = 1; at + 1 < fields.size(); at += 2) {
      const int task = KivGameTools::IntParse(fields[at]);
      // A task listed twice keeps the style that comes first.
      if (!tasks.insert(task).second) {
        broken = true;
        continue;
      }
      const HomeInfo* info = InfoOf(roomID, task);
      broken = broken || (info != nullptr && info->area != area);
      // The design decides where a task belongs: one saved under another area is moved to the area
      // of its row. A task without a row stays where it was.
      areaOf(info != nullptr ? info->area : area).tasks.emplace_back(task, fields[at + 1]);
    }
  }
  std::erase_if(areas, [](const AreaSegment& area) { return area.tasks.empty(); });
  if (broken) {
    Hux::Error(fmt::format("The decoration styles of room {} break their rules; what can be read is kept: {}",
                           roomID, segment));
  }
  return areas;
}

// The reverse of ParseStyles: the two must agree on the format, or UpdateData would spoil the
// record it has just read.
std::string KivDecorateLogic::WriteStyles(const std::vector<AreaSegment>& areas) {
  std::vector<std::string> texts;
  for (const AreaSegment& area : areas) {
    std::string text = std::to_string(area.area);
    for (const auto& [task, style] : area.tasks) text += fmt::format(":{}:{}", task, style);
    texts.push_back(std::move(text));
  }
  return Join(texts, kAreaSeparator);
}

void KivDecorateLogic::HaveTask(int /*roomId*/) {
  // All three lists are rebuilt from the record of roomID, so pointers given out by GetAreaTask do
  // not outlive this call.
  allSavedDec.clear();
  area_task.clear();
  doneInOrder_.clear();
  for (const AreaSegment& area : ParseStyles(GetSaveDecorate())) {
    std::vector<int>& done = area_task[area.area];
    for (const auto& [task, style] : area.tasks) {
      done.push_back(task);
      doneInOrder_.push_back(task);
      allSavedDec[task] = style;
    }
  }
}

void KivDecorateLogic::UpdateData(int taskId, int style) {
  const HomeInfo* info = InfoOf(roomID, taskId);
  // A task without a row has no area to be filed under, so nothing is saved for it.
  if (info == nullptr) return;
  std::vector<AreaSegment> areas = ParseStyles(GetSaveDecorate());
  auto area = std::ranges::find(areas, info->area, &AreaSegment::area);
  // The iterator is taken from insert, since a growing vector may move its elements and leave the
  // old one dangling.
  if (area == areas.end()) area = areas.insert(areas.end(), AreaSegment{info->area, {}});
  const auto task = std::ranges::find(area->tasks, taskId, &std::pair<int, std::string>::first);
  if (task != area->tasks.end()) {
    task->second = std::to_string(style);
  } else {
    area->tasks.emplace_back(taskId, std::to_string(style));
  }
  DealData(KivWorkData::WD_DATA_DEC, WriteStyles(areas), dec);
  // Callers rely on the lists at once: SetTask asks allSavedDec right after this.
  HaveTask(roomID);
}

void KivDecorateLogic::SetTask(int taskId, int style) {
  const HomeInfo* info = InfoOf(roomID, taskId);
  // Has to come before the links are followed, so that the task itself already counts as done.
  UpdateData(taskId, style);
  const auto entries = Split(GetTask(), kTaskSeparator);
  std::string list;
  for (std::size_t at = 1; at < entries.size(); ++at) {
    // Carries over the open tasks except the one just done. With "1_5_7", task 5 done, its links
    // "8,9", and task 9 done earlier with link "10", the new list is "1_7_8_10".
    if (!entries[at].empty() && KivGameTools::IntParse(entries[at]) != taskId) list += entries[at] + "_";
  }
  if (info != nullptr && !info->link.empty() && info->link != kNoLink) {
    for (const std::string& entry : Split(info->link, kLinkSeparator)) {
      if (entry.empty()) continue;
      if (allSavedDec.contains(KivGameTools::IntParse(entry))) {
        // A linked task that is done already cannot be opened again; its own links are followed to
        // the next one that is not done.
        Loop(KivGameTools::IntParse(entry), list);
      } else {
        list += entry + "_";
      }
    }
  }
  // Removes the trailing separator and puts the room in front; with nothing open the segment is
  // saved empty, without a room.
  if (!list.empty()) {
    list.pop_back();
    list = fmt::format("{}_{}", roomID, list);
  }
  SetTask(list);
}

void KivDecorateLogic::Loop(int taskId, std::string& list) {
  std::set<int> walked;
  Loop(taskId, list, walked);
}

// `walked` holds the tasks on the way from the start, so a task met again closes a circle of links, which
// would otherwise never end.
void KivDecorateLogic::Loop(int taskId, std::string& list, std::set<int>& walked) {
  if (!walked.insert(taskId).second) {
    Hux::Error(fmt::format("The links of room {} go round in a circle through task {}", roomID, taskId));
    return;
  }
  const HomeInfo* info = InfoOf(roomID, taskId);
  if (info != nullptr) {
    for (const std::string& entry : Split(info->link, kLinkSeparator)) {
      if (entry.empty()) continue;
      const int next = KivGameTools::IntParse(entry);
      // A link of "-1" is no done task, so it goes into the list as it is, and KivDecorateData
      // reads it back as kRoomFinished.
      if (!allSavedDec.contains(next)) {
        list += entry + "_";
        // One open task ends the search at this level; the links behind it are not looked at.
        break;
      }
      Loop(next, list, walked);
    }
  }
  // Taken off on the way back, so a task reached along two separate branches is not mistaken for a
  // circle.
  walked.erase(taskId);
}

void KivDecorateLogic::ChangeDecorate(int taskId, int style) {
  const std::string saved = GetCurTaskID(taskId);
  // Only a done task can change its style, and an unchanged style is not written again.
  if (saved != "-1" && saved != std::to_string(style)) UpdateData(taskId, style);
}

std::string KivDecorateLogic::GetCurTaskID(int taskId) const {
  const auto found = allSavedDec.find(taskId);
  return found != allSavedDec.end() ? found->second : "-1";
}

// The pointer leads into area_task and holds until the next UpdateData or Init rebuilds it. An
// area without a done task gives null after an error line.
const std::vector<int>* KivDecorateLogic::GetAreaTask(int area) const {
  const auto found = area_task.find(area);
  if (found != area_task.end()) return &found->second;
  Hux::Error(fmt::format("area_task not exit area: {}", area));
  return nullptr;
}

std::vector<int>& KivDecorateLogic::GetAllTask(std::vector<int>& tasks) const {
  // Appends in the order of the record and does not clear what the caller's list already holds.
  tasks.insert(tasks.end(), doneInOrder_.begin(), doneInOrder_.end());
  return tasks;
}

}  // namespace KivFramework
