/*
 * Runs the decoration of the current room on top of the saved records. Init ends any stay, lets
 * KivDecorateLogic load the room and only then reads the open tasks, on which the affordability
 * checks and area markers rest. A purchase goes through CompleteTask, which saves, pays and
 * settles where play goes next; ComparArea later hands out that same decision. The way into an
 * area runs from MoveToTaskPoint through the room camera to EndMove and its timed end, while
 * DoGoBack flies out and LeaveArea cuts the stay short. Camera, screens and map are looked up at
 * each use and may be absent.
 */
#include "game/abbr/decorate/KivDecorateData.h"

#include "game/abbr/KivMapAbbr.h"
#include "game/abbr/KivRoomCamera.h"
#include "game/abbr/KivViwerRoom.h"
#include "game/abbr/decorate/KivDecorateLogic.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivTopbar.h"
#include "game/main/KivMain.h"
#include "game/ui/KivUIAwd.h"

namespace KivFramework {
namespace {

KivDecorateLogic& Logic() {
  return *KivDecorateLogic::Instance();
}

// Areas are compared by their place in kAreaOrder, not by index: area 0 stands at position 2,
// after areas 3 and 2. An area that is not in the order gives -1 and so sorts before all of them.
int PositionInOrder(int area) {
  const auto found = std::ranges::find(KivDecorateData::kAreaOrder, area);
  return found != KivDecorateData::kAreaOrder.end()
             ? static_cast<int>(found - KivDecorateData::kAreaOrder.begin())
             : -1;
}

}  // namespace

// ---- state ----

void KivDecorateData::Init() {
  // The flow starts again with each main scene and each room: no area entered or waiting, the camera at
  // the overview.
  LeaveArea();
  // A decision left from the room or main scene before must not answer ComparArea for a task of
  // this one, as task ids repeat from room to room.
  settled_.reset();
  Subscribe();
  // Has to come before ReadOpenList: it sets the roomID by which GetTask picks the room's segment.
  // ReadRoom comes last because its check for a finished room looks at the open tasks.
  Logic().Init();
  ReadOpenList();
  ReadRoom();
}

void KivDecorateData::ReadOpenList() {
  curIdList_.clear();
  const auto entries = Split(Logic().GetTask(), "_");
  // Entry 0 is the room that owns the list, so "2_5_7" opens tasks 5 and 7 of room 2.
  for (std::size_t at = 1; at < entries.size(); ++at) {
    if (entries[at].empty()) continue;
    const auto task = ParseInt(entries[at]);
    if (!task) {
      Hux::Error(fmt::format("The open tasks of room {} hold an entry that is no task: {}", Logic().roomID,
                             entries[at]));
      continue;
    }
    curIdList_.push_back(*task);
  }
  // A room without a usable record starts at its first task, so after this call the list holds at
  // least one entry.
  if (curIdList_.empty()) curIdList_.push_back(KivGameCommon::GetInitHome(RoomID() - 1));
}

void KivDecorateData::ReadRoom() {
  // -1 means not read yet. After a room switch SetRoomID has set the value already, so Init does
  // not read it again.
  if (roomId_ != -1) return;
  // The record is "room:unlocked": "2:3" is room 2 with three rooms unlocked. A record without the
  // second field, or with a value below 1, counts as 1.
  const auto parts = Split(Logic().SaveRoom(), ":");
  roomId_ = std::max(1, KivGameTools::IntParse(parts[0]));
  room_ = std::max(1, parts.size() > 1 ? KivGameTools::IntParse(parts[1]) : 1);
  // A finished first room with a counter of 1 has its unlock made up for here, and saved, so that
  // the next room is open.
  if (AllComplete() && room_ == 1) {
    room_ = 2;
    Logic().SaveRoom(fmt::format("{}:{}", roomId_, room_));
  }
}

int KivDecorateData::RoomID() {
  ReadRoom();
  return roomId_;
}

void KivDecorateData::SetRoomID(int roomId) {
  ReadRoom();  // the counter is saved beside the room
  roomId_ = roomId;
  Logic().SaveRoom(fmt::format("{}:{}", roomId_, room_));
}

// Rows of all rooms share one table, so the key is the room times kKeysPerRoom plus the task; the
// same task id in another room is another row.
const HomeInfo* KivDecorateData::GetHomeInfo(int taskId) {
  return KivJsonHomeDesign::GetHomeInfo(RoomID() * KivJsonHomeDesign::kKeysPerRoom + taskId);
}

const HomeAwd* KivDecorateData::GetHomeAwd(int taskId) {
  return KivJsonHomeDesign::GetHomeAwd(RoomID() * KivJsonHomeDesign::kKeysPerRoom + taskId);
}

int KivDecorateData::MoreTaskArea(int taskId) {
  return AreaOf(taskId);
}

// Gives -1 for kRoomFinished, for 0 and for a task without a row. The check on taskId keeps such
// values from being turned into a key that belongs to the room before.
int KivDecorateData::AreaOf(int taskId) {
  const HomeInfo* info = taskId > 0 ? GetHomeInfo(taskId) : nullptr;
  return info != nullptr ? info->area : -1;
}

// A task without an award row counts as free: it can be played but never sends anyone for fish.
int KivDecorateData::CostOf(int taskId) {
  const HomeAwd* award = taskId > 0 ? GetHomeAwd(taskId) : nullptr;
  return award != nullptr ? award->expense : kFreeTask;
}

int KivDecorateData::GetCurTaskID(int taskId) const {
  // The saved style is text, and "-1" for a task not done; anything that does not parse to a
  // positive number is reported as not done too.
  const int style = KivGameTools::IntParse(Logic().GetCurTaskID(taskId));
  return style > 0 ? style : -1;
}

void KivDecorateData::ChangeDecorate(int taskId, int style) {
  Logic().ChangeDecorate(taskId, style);
}

int KivDecorateData::GetCompleteCount() const {
  return Logic().GetCompleteCount();
}

std::string KivDecorateData::CurTask(const std::function<void(int)>& report) {
  // Holds only before the first Init, since ReadOpenList never leaves the list empty.
  if (curIdList_.empty()) {
    const int first = KivGameCommon::GetInitHome(RoomID() - 1);
    if (report) report(first);
    return std::to_string(first);
  }
  std::vector<std::string> ids;
  for (const int task : curIdList_) {
    if (task == kRoomFinished) continue;
    if (report) report(task);
    ids.push_back(std::to_string(task));
  }
  return Join(ids, ",");
}

// 0 covers a finished room, and a first task in another area; a first task without an award row
// gives kFreeTask (-1) instead, so callers must tell 0 from -1.
int KivDecorateData::GetFirst(int area) {
  const std::string first = Split(CurTask(), ",")[0];
  const int task = KivGameTools::IntParse(first);
  if (first.empty() || task == kRoomFinished || AreaOf(task) != area) return 0;
  return CostOf(task);
}

bool KivDecorateData::UnlockTask(int fish, const std::function<void(bool)>& answer) {
  // Cleared first, because BackHomeInto enters curArea_ on the way home: when nothing is
  // affordable it has to stay -1, so that no area is entered.
  curArea_ = -1;
  expense_ = -1;
  fish_ = fish;
  bool affordable = false;
  if (!curIdList_.empty()) {
    for (const int task : curIdList_) {
      if (task == kRoomFinished) continue;
      expense_ = CostOf(task);
      // Takes the first open task that the fish can pay. With 50 fish and open tasks costing 80
      // and 30, the first is passed over, the second sets curArea_ and expense_ becomes 30. A free
      // task is passed over here.
      if (expense_ != kFreeTask && expense_ <= fish) {
        curArea_ = AreaOf(task);
        affordable = true;
        break;
      }
    }
  } else {
    const int first = KivGameCommon::GetInitHome(RoomID() - 1);
    expense_ = CostOf(first);
    if (expense_ == kFreeTask || expense_ <= fish) {
      curArea_ = AreaOf(first);
      affordable = true;
    }
  }
  if (answer) answer(affordable);
  return affordable;
}

void KivDecorateData::EnoughFish(int taskId, const std::function<void(bool)>& answer) {
  fish_ = KivGameTools::IntParse(KivUserLogic::Instance()->GetD("fish"));
  // The answer is true when fish are missing. The subtraction is done in 64 bits because a free
  // task costs -1, and taking that from the largest int would overflow.
  if (answer) answer(std::int64_t{fish_} - CostOf(taskId) < 0);
}

bool KivDecorateData::CanCompleteTask(int area, int fish) {
  if (AreaTaskComplete(area) != kAreaCurrent) return false;
  if (curIdList_.empty() || curIdList_[0] == kRoomFinished) return false;
  // The first open task alone decides above whether the area is current; here one affordable open
  // task is enough. A free task counts as cost 0, so it passes with 0 fish.
  return std::ranges::any_of(curIdList_, [&](int task) {
    return task != kRoomFinished && std::int64_t{fish} - std::max(0, CostOf(task)) >= 0;
  });
}

// Compares the area with that of the first open task. If that task lies in area 2 (position 1),
// area 3 (position 0) is passed, area 2 is current and area 0 (position 2) is ahead.
int KivDecorateData::AreaTaskComplete(int area) {
  const int a = PositionInOrder(area);
  complete_id_ = 0;
  if (!curIdList_.empty()) {
    complete_id_ = curIdList_[0];
    // A finished room has kRoomFinished as its first entry, so each of its areas shows as passed;
    // a task without a row is treated the same way.
    if (complete_id_ <= 0 || GetHomeInfo(complete_id_) == nullptr) return kAreaPassed;
    const int b = PositionInOrder(AreaOf(complete_id_));
    return a > b ? kAreaAhead : a == b ? kAreaCurrent : kAreaPassed;
  }
  const int b = PositionInOrder(AreaOf(KivGameCommon::GetInitHome(RoomID() - 1)));
  return a == b ? kAreaCurrent : kAreaAhead;
}

int KivDecorateData::Expense(const std::string& taskId) {
  // Cuts kFreeTask off at 0, so that a free task, or a link of "-1", does not lower the sum in
  // SuccessorTask by one.
  linkexpense_ = std::max(0, CostOf(KivGameTools::IntParse(taskId)));
  return linkexpense_;
}

int KivDecorateData::SuccessorTask() {
  // Area 3 is the first of kAreaOrder; once the first open task lies elsewhere there is no sum to
  // give.
  if (curIdList_.empty() || curIdList_[0] == kRoomFinished || AreaOf(curIdList_[0]) != 3) return -1;
  const HomeInfo* info = GetHomeInfo(curIdList_[0]);
  if (info == nullptr || info->link.empty() || info->link == "-1") return -1;
  const auto links = Split(info->link, ",");
  const int cost = Expense(links[0]);
  // Two links open side by side, so they are the next two tasks: links "5,6" costing 20 and 30
  // give 50. With a single link the second task is looked up one step further, behind the first.
  if (links.size() > 1) return cost + Expense(links[1]);
  const HomeInfo* next = GetHomeInfo(KivGameTools::IntParse(links[0]));
  if (next == nullptr || next->link.empty()) return cost;
  return cost + Expense(Split(next->link, ",")[0]);
}

// The order matters. SetTask records the style and the tasks that it opens, ReadOpenList brings
// them into curIdList_, and only then can Settle decide from that list. The count behind the stage
// gift must include this purchase as well.
void KivDecorateData::CompleteTask(int taskId, int cost, int style) {
  Logic().SetTask(taskId, style);
  ReadOpenList();
  if (cost >= 0) KivUserLogic::Instance()->Sub("fish", cost);  // a free task (kFreeTask) charges nothing
  Settled settled{taskId, Settle(taskId)};
  // The gift of a stage that this purchase ends waits with the payment among the rewards to collect: the
  // confirmation opens it, and a game that ends before then offers it when it next starts.
  if (const std::optional<KivAwardMap> gift = StageGift(RoomID(), GetCompleteCount()))
    settled.gift = KivAwdPending::Add(*gift, kStageGiftReason);
  settled_ = settled;
}

// A stage has just ended when the stage reported for `done` starts exactly there. With done at 5,
// a previous end of 5 and a phase of "10:fish:20", the gift is 20 fish; with done at 6 there is
// none. A phase of fewer than three fields carries no gift.
std::optional<KivAwardMap> KivDecorateData::StageGift(int room, int done) {
  std::optional<KivAwardMap> gift;
  KivJsonHomeDesign::GetRoomBar(room, done, [&](const std::string& phase, int, int previous) {
    // The first stage has no gift of its own here: its previous end is 0.
    const auto fields = Split(phase, ":");
    if (previous == 0 || previous != done || fields.size() < 3) return;
    gift = KivAwardMap{{fields[1], KivGameTools::IntParse(fields[2])}};
  });
  return gift;
}

void KivDecorateData::OpenStageGift(int taskId) {
  if (!settled_ || settled_->task != taskId || settled_->gift == 0) return;
  // Taken out before the dialog opens, so a second confirmation of the same task finds 0 and opens
  // nothing.
  const int id = std::exchange(settled_->gift, 0);
  for (KivAwdPending::Entry& entry : KivAwdPending::List()) {
    if (entry.id != id) continue;  // collected already, from the offer of a main scene started since
    KivDialogOpenAwd request(entry.awd, std::move(entry.why));
    request.pendingId = id;
    request.OpenPopDialog();
  }
}

void KivDecorateData::OnlyTask(int taskId) {
  // List and record change together, in the form that ReadOpenList reads back: task 14 of room 2
  // is saved as "2_14". Every other open task leaves both.
  curIdList_ = {taskId};
  Logic().SetTask(fmt::format("{}_{}", RoomID(), taskId));
}

// Settling twice would raise the room counter twice: the confirmation reads what the commit decided.
int KivDecorateData::ComparArea(int taskId) {
  if (settled_ && settled_->task == taskId) return settled_->next;
  // Settle writes records and may unlock a room, so asking about a task other than the last one
  // committed is not a mere query.
  return Settle(taskId);
}

// Decides in two steps: the open tasks suggest an area, then the area just bought in is searched
// for work still left. It may replace the open list through OnlyTask, or raise the room counter.
int KivDecorateData::Settle(int taskId) {
  const int bought = AreaOf(taskId);
  int next = -1;
  if (!curIdList_.empty() && curIdList_[0] != kRoomFinished) {
    next = AreaOf(curIdList_[0]);
    // Later open tasks overrule the first: with open tasks in areas 3 and 2, next becomes 2. If
    // area 3 was the one bought in and still has a task left, the search further down brings play
    // back to it.
    for (std::size_t at = 1; at < curIdList_.size(); ++at) {
      next = AreaOf(curIdList_[at]);
      if (next != -1) break;
    }
  }
  Hux::Log(fmt::format("{} : {}", bought, next));
  // No open task names an area. Before the room counts as finished, its done tasks are held
  // against the design, and a task that was missed is opened again instead of unlocking the next
  // room.
  if (next == -1) {
    std::vector<int> done;
    Logic().GetAllTask(done);
    std::ranges::sort(done);
    if (const int left = KivJsonHomeDesign::Incomplete(RoomID(), done)) {
      OnlyTask(left);
      return AreaOf(left) == bought ? kStayInArea : AreaOf(left);
    }
    // Only the counter goes up, say from "2:2" to "2:3"; the current room stays until Clear(int)
    // switches it.
    ++room_;
    Logic().SaveRoom(fmt::format("{}:{}", roomId_, room_));
    return kRoomFinished;
  }
  if (next == bought) return kStayInArea;
  const std::vector<int>* doneHere = Logic().GetAreaTask(bought);
  if (doneHere == nullptr) return next;
  // A copy, because the pointer leads into the list that KivDecorateLogic keeps.
  std::vector<int> done = *doneHere;
  const int left = KivJsonHomeDesign::FindAreaTask(RoomID() * KivJsonHomeDesign::kKeysPerRoom + bought, done);
  if (left == 0) return next;
  // The area is finished before play moves on, so the task left there becomes the only open one.
  OnlyTask(left);
  return kStayInArea;
}

void KivDecorateData::GetAwd(int taskId, const std::function<void(const std::string&, int, int)>& report) {
  // Two calls in one: with `report` the entries of the last grant are read back and taskId plays
  // no part, so the granting call must come first.
  if (report) {
    for (const auto& [name, icon, count] : awdlist_) report(name, icon, count);
    return;
  }
  // Cleared before the award row is checked, so that a task without awards reports nothing rather
  // than the awards of the task before.
  awdlist_.clear();
  const HomeAwd* award = GetHomeAwd(taskId);
  if (award == nullptr || award->awd.empty()) {
    Hux::Log(fmt::format("rw  {}  's awd is null", taskId));
    return;
  }
  KivAwardMap grant;
  // The awards read "id:count|id:count". A tile whose type has a place in the bar is granted under
  // its type, another under its id. An id without a tile row is left out, and a missing count is
  // 0.
  for (const std::string& entry : Split(award->awd, "|")) {
    const auto fields = Split(entry, ":");
    const KivJsonMergeTileMeta* tile = KivJsonMergeTile::GetDataFromId(KivGameTools::IntParse(fields[0]));
    if (tile == nullptr) continue;
    const std::string name = KivUserLogic::InToBar(tile->type) != -1 ? tile->type : std::to_string(tile->id);
    // Two ids can lead to the same name; the first entry is kept and the repeat is only logged, so
    // it is not granted.
    if (std::ranges::find(grant, name, &std::pair<std::string, int>::first) != grant.end()) {
      Hux::Error(fmt::format("快去查decorate表中 任务{} 存在相同的数据 {}", taskId, name));
      continue;
    }
    const int count = fields.size() > 1 ? KivGameTools::IntParse(fields[1]) : 0;
    awdlist_.emplace_back(name, tile->res_id, count);
    grant.emplace_back(name, count);
  }
  KivUserLogic::Instance()->Award(grant, "decorate");
}

void KivDecorateData::CompleteTime(int taskId) {
  // Timestamp(last) gives the time since the saved moment and Timestamp(0) the moment itself,
  // which becomes the start for the next purchase.
  const int last = KivGameTools::IntParse(KivLocalDB::JRead(KivLocalDB::DEC_TASK));
  const int elapsed = KivDateTools::Timestamp(last);
  KivTDLog::Event(fmt::format("mission_complete_{}", taskId), fmt::format("time:{}", elapsed));
  KivLocalDB::JSave(KivLocalDB::DEC_TASK, std::to_string(KivDateTools::Timestamp(0)));
}

// The old room's camera stops go with it, and its scene objects are destroyed by the room controller, so
// nothing of the old room is shown or flown to in the new one. A switch made inside an area starts the new
// room at its overview.
void KivDecorateData::Clear(int roomId) {
  LeaveArea();
  // The new room has to be in the record before Init, since KivDecorateLogic takes its roomID from
  // there. The camera stops are cleared because InitTaskPoint would otherwise keep those of the
  // old room.
  SetRoomID(roomId);
  Clear();
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->SwitchRoom();
  Init();
  if (KivMapAbbr* rooms = KivMapAbbr::Instance()) rooms->SwitchRoom(roomId);
  // Comes last: the viewer loads the scene of whatever room is current by then.
  if (KivViwerRoom* viewer = KivViwerRoom::Instance()) viewer->RemoveScene();
}

// ---- the flow ----

bool KivDecorateData::Into() const {
  const KivUIDecorate* screen = KivUIDecorate::Instance();
  return screen != nullptr ? screen->Into() : intoFlag_;
}

void KivDecorateData::Into(bool value) {
  // Kept even while a screen holds the flag, so that the answer stays the same once the screen is
  // gone.
  intoFlag_ = value;
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->Into(value);
  ShowHide(value);
}

void KivDecorateData::ShowHide(bool show) {
  // An event is announced by constructing it; the object is not kept.
  KivGameShowHide{show};
}

void KivDecorateData::TaskToMap(int area) {
  KivMain* main = KivMain::Instance();
  if (main == nullptr || main->IsInMap()) {
    // Already inside an area, or in the middle of a turn or a purchase, the button does nothing.
    if (into_ || isAnim_) return;
    KivGameIntoArea{area, 0};
    return;
  }
  // From the board the requested area is not carried along: after the switch BackHomeInto enters
  // curArea_, which UnlockTask chose.
  if (KivMapAbbr* rooms = KivMapAbbr::Instance()) rooms->SwitchGame();
  main->ChangeToMap(true);
}

void KivDecorateData::TaskToBoard() {
  KivMain* main = KivMain::Instance();
  if (main == nullptr || !main->IsInMap()) return;
  main->ChangeToBoard();
}

void KivDecorateData::BackHomeInto(bool isInto) {
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->ActieBtnBack(false);
  if (isInto && curArea_ != -1) KivGameIntoArea{curArea_, 0};
}

void KivDecorateData::LoadData() {
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->LoadData();
}

void KivDecorateData::InitTaskPoint(int area, const KivMapAbJsonArea& record) {
  // The first record for an area wins; a later call for the same area changes nothing until
  // Clear() empties the list.
  toPointList_.try_emplace(area, KivCameraData::FromLayout(record.point));
}

void KivDecorateData::InitCameraData(const KivMapAbJsonArea& overview) {
  if (KivRoomCamera* camera = KivRoomCamera::Instance()) camera->Init(overview);
}

void KivDecorateData::Subscribe() {
  // Init runs again for each main scene and room, and a second subscription would start each
  // delayed entry twice.
  if (std::exchange(subscribed_, true)) return;
  KivEvent::On<KivGameIntoArea>(this, [](const KivGameIntoArea& event) {
    // Only requests with a delay are taken here; those with 0 belong to the area markers, and
    // taking them too would enter twice.
    if (event.second > 0) Instance()->EnterLater(event.area, event.second);
  });
}

void KivDecorateData::EnterLater(int area, float second) {
  Component* host = KivRoomCamera::Instance();
  if (host == nullptr) return;
  // The area is copied into the call, which runs after this method has returned. Kept with the
  // stay, so LeaveArea can cancel an entry that has not begun.
  KeepForTheStay(host->After(second, [area] { Instance()->MoveToTaskPoint(area); }));
}

void KivDecorateData::KeepForTheStay(TimedCall call) {
  // Calls that have run are dropped here, so the list does not grow over a long stay.
  std::erase_if(stayCalls_, [](const TimedCall& kept) { return !kept.IsPending(); });
  stayCalls_.push_back(std::move(call));
}

void KivDecorateData::FlightEnded() {
  if (pendingArea_ == -1) return;
  // The waiting area is cleared before the flight is asked for, because MoveToTaskPoint may set it
  // again if the camera is still moving.
  MoveToTaskPoint(std::exchange(pendingArea_, -1));
}

void KivDecorateData::MoveToTaskPoint(int area) {
  const auto stop = toPointList_.find(area);
  if (stop == toPointList_.end()) {
    Hux::Log(fmt::format("no have id in toPointlist: {}", area));
    return;
  }
  KivMapAbbr* rooms = KivMapAbbr::Instance();
  KivRoomCamera* camera = KivRoomCamera::Instance();
  if (rooms == nullptr || camera == nullptr) return;
  if (Into() && enteredArea_ == area) return;
  if (camera->Moving()) {
    // One area waits at a time: a newer request replaces the one before it.
    pendingArea_ = area;
    return;
  }
  enteredArea_ = area;
  const std::vector<Vec3>* way = rooms->GetPath(area, stop->second.cameraPosition);
  if (way == nullptr) return;
  // Copied, so that GetPath can still give the way after the map has changed its own.
  path_ = *way;
  camera->MoveTo(stop->second, path_);
}

void KivDecorateData::EndMove(int state, float second) {
  const bool inside = state == 1;
  // Set as the flight starts, not when it ends: from here on a second request for the same area is
  // turned away by MoveToTaskPoint.
  Into(inside);
  if (into_ && inside) return;
  into_ = inside;
  // A timed call, not a routine: the states must arrive even while the home's screens are hidden.
  Component* host = KivUIDecorate::Instance();
  if (host == nullptr) host = KivRoomCamera::Instance();
  // 0 tells listeners that the camera is on its way; 1 or -1 follows after `second`, when it has
  // arrived inside or at the overview.
  KivGameCameraArea{0};
  const auto end = [state, inside] {
    KivGameCameraArea{state};
    if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->ActieBtnBack(inside);
    Instance()->OpenNext();
  };
  if (host != nullptr) {
    KeepForTheStay(host->After(second, end));
  } else {
    // With nothing to run a timer on, the arrival is reported at once rather than lost.
    end();
  }
}

void KivDecorateData::LookAt(bool buy, Vec3 target, std::function<void()> done, int area) {
  const KivUIDecorate* screen = KivUIDecorate::Instance();
  // A call that is refused, here or below, drops `done` without running it, so a caller must not
  // wait for it.
  if (isAnim_ || (screen != nullptr && area != screen->CurArea())) return;
  KivRoomCamera* camera = KivRoomCamera::Instance();
  // A turn during a flight would fight it, and outside an area there is nothing to buy or restyle.
  if (camera == nullptr || camera->Moving() || !Into()) return;
  // Stays set after the camera has turned, while the bubble is open; ResetCamera, DoGoBack or
  // LeaveArea clears it.
  isAnim_ = true;
  if (!buy && KivUIDecorate::Instance() != nullptr) KivUIDecorate::Instance()->ShowOrHidetTask(-1);
  camera->LookAt(buy, target, std::move(done), area);
}

void KivDecorateData::ResetCamera(bool buy, int area, std::function<void()> done) {
  const Vec3 target = ToPoint(area);
  KivRoomCamera* camera = KivRoomCamera::Instance();
  if (camera == nullptr) {
    // Cleared before `done` runs, so that `done` may start another turn.
    isAnim_ = false;
    if (done) done();
    return;
  }
  camera->Reset(buy, target, std::move(done), [] { Instance()->isAnim_ = false; });
}

Vec3 KivDecorateData::ToPoint(int area) const {
  const auto stop = toPointList_.find(area);
  const Vec3 rotation = stop != toPointList_.end() ? stop->second.cameraRotation : Vec3(0);
  // Zero stands for a missing stop, so a stop whose rotation is really zero is logged too.
  if (rotation == Vec3(0)) Hux::Error(fmt::format("返回时出错，topoint中没有id: {}", area));
  return rotation;
}

// Back in a turn would fly out while the turn goes on and opens its bubble over the overview, where a
// purchase has no style panel and no next task; so back waits for the turn, for a flight, and for a purchase
// under way, like the ways out of the home.
void KivDecorateData::DoGoBack() {
  KivRoomCamera* camera = KivRoomCamera::Instance();
  if (camera != nullptr && camera->Moving()) return;
  if (!CanLeaveHome()) return;
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->GOBack();
  isAnim_ = false;  // the turn that opened the bubble has nothing to turn back to
  if (camera == nullptr) return;
  camera->DoGoBack();
  if (!camera->Moving()) return;  // there was no flight to go back along
  // The flight back has started, so the area no longer counts as the one entered.
  enteredArea_ = -1;
}

// The one end of a stay: each part of the home forgets its share (this state, the camera's flight and turn,
// the screen's purchase and back button), and the stay's timed calls are cancelled.
void KivDecorateData::LeaveArea() {
  // Cancelled first, so that no arrival or delayed entry of the old stay reports after the state
  // below is reset.
  for (const TimedCall& call : stayCalls_) call.Cancel();
  stayCalls_.clear();
  isAnim_ = false;
  // Left at true, it would make EndMove swallow the start of the next flight in.
  into_ = false;
  enteredArea_ = -1;
  pendingArea_ = -1;
  if (KivRoomCamera* camera = KivRoomCamera::Instance()) camera->Rest();
  // Asked first, so that the show and hide event goes out only when an area is really left.
  if (Into()) Into(false);
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->LeaveArea();
  KivGameCameraArea{-1};
}

bool KivDecorateData::CanLeaveHome() const {
  const KivRoomCamera* camera = KivRoomCamera::Instance();
  // A flight may be cut short, but the end of a turn may carry the end of a purchase.
  if (camera != nullptr && camera->Turning()) return false;
  // A guide that flies the camera into an area waits for the flight's end to show its next step.
  if (camera != nullptr && camera->Moving() && !KivUIGuideMgr::RunningId().empty()) return false;
  const KivUIDecorate* screen = KivUIDecorate::Instance();
  return screen == nullptr || !screen->GetBuying();
}

void KivDecorateData::TaskPointLocation(int taskId, const std::function<void(Vec3)>& report) {
  // Without a map `report` is not called at all.
  if (KivMapAbbr* rooms = KivMapAbbr::Instance()) rooms->GetCurTask(taskId, report);
}

std::vector<std::string> KivDecorateData::GetRwName(int taskId) {
  KivMapAbbr* rooms = KivMapAbbr::Instance();
  return rooms != nullptr ? rooms->GetRwName(taskId) : std::vector<std::string>{};
}

bool KivDecorateData::IsMoving() const {
  const KivRoomCamera* camera = KivRoomCamera::Instance();
  const bool moving = camera != nullptr && camera->Moving();
  Hux::Log(fmt::format("============     {}", moving ? "True" : "False"));
  return moving;
}

void KivDecorateData::OpenNext() {
  KivEventCheckListenEvent{"KivDecorateData", "OpenNext", "0"};
}

void KivDecorateData::LookAround() {
  KivRoomCamera* camera = KivRoomCamera::Instance();
  if (camera == nullptr) return;
  // Looks the screens up at each call instead of holding pointers, since the second call comes
  // only when the camera's tour has ended and a screen may be gone by then.
  const auto show = [](bool shown) {
    if (KivMain* main = KivMain::Instance()) main->ShowHide(shown);
    if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->ActieArea(shown);
    if (KivTopbar* bar = KivTopbar::Instance()) bar->ShowItem(shown);
  };
  show(false);
  camera->LookAround([show] {
    show(true);
    Instance()->OpenNext();
  });
}

void KivDecorateData::CloseShow() {
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->CloseBuy();
}

const std::vector<Vec3>& KivDecorateData::GetPath() const {
  // Empty before the first flight and after Clear(); this is only logged, so the caller has to
  // cope with a path without points.
  if (path_.empty()) Hux::Log("path is error");
  return path_;
}

void KivDecorateData::Clear() {
  toPointList_.clear();
  path_.clear();
}

}  // namespace KivFramework
