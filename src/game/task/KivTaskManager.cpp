/*
 * Keeps the list of open orders and what is derived from it: which elements are needed, and which
 * orders the board can already satisfy. InitTask rebuilds everything from the saved record, then
 * hooks level-ups and the board's queries. Delivering an order or gaining a level refills the list
 * by sequence number and saves it again. The saved form has two parts, the ids with start times
 * and a snapshot of each order's needs; the snapshot also keeps a refill from reopening an order
 * of the last save. A change to the open list therefore has to reach the need index, the
 * finishable set and the save.
 */
#include "game/task/KivTaskManager.h"

#include <algorithm>

#include "game/board/KivMergeMapData.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

namespace {

// Open orders at levels 1 to 11; any other level has kMostOrders.
constexpr int kOrderLimits[] = {1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6};
constexpr int kMostOrders = 7;

// An order with no needs passes, since all_of holds for an empty range.
bool ElementsExist(const KivTaskAim& aim) {
  return std::ranges::all_of(aim,
                             [](const auto& need) { return KivJsonMergeTile::GetDic().Find(need.first); });
}

}  // namespace

std::string WriteTaskList(const std::vector<KivTaskEntry>& entries) {
  std::string text;
  for (const KivTaskEntry& entry : entries) text += fmt::format("{}:{};", entry.id, entry.startTime);
  return text;
}

// The list "12:100;13" reads as order 12 started at 100 and order 13 started at 0. The writer ends
// each entry with ";", so an empty piece after the last one is normal.
std::vector<KivTaskEntry> ReadTaskList(std::string_view text) {
  std::vector<KivTaskEntry> entries;
  for (const std::string& piece : Split(text, ";")) {
    if (piece.empty()) continue;
    const std::vector<std::string> parts = Split(piece, ":");
    entries.push_back(
        {KivGameTools::IntParse(parts[0]), parts.size() > 1 ? KivGameTools::IntParse(parts[1]) : 0});
  }
  return entries;
}

// An empty list is written as empty text and not as "{}", because ReplaceAim takes empty text to
// mean that no snapshot exists.
std::string WriteTaskAims(const KivTaskAims& aims) {
  if (aims.empty()) return "";
  Json::MemberList orders;
  for (const auto& [id, aim] : aims) {
    Json::MemberList needs;
    for (const auto& [element, count] : aim) needs.emplace_back(std::to_string(element), count);
    orders.emplace_back(std::to_string(id), Json::Object(std::move(needs)));
  }
  return Json::Object(std::move(orders)).Dump();
}

// All or nothing: one bad id or one count that is no integer rejects the whole text, so half a
// snapshot is never applied.
std::optional<KivTaskAims> ReadTaskAims(std::string_view text) {
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  KivTaskAims aims;
  for (const auto& [order, needs] : json->Members()) {
    const std::optional<int> id = ParseInt(order);
    if (!id || !needs.IsObject()) return std::nullopt;
    KivTaskAim aim;
    for (const auto& [element, count] : needs.Members()) {
      const std::optional<int> elementId = ParseInt(element);
      if (!elementId || !count.IsInteger()) return std::nullopt;
      aim.emplace_back(*elementId, count.Or(0));
    }
    aims.emplace_back(*id, std::move(aim));
  }
  return aims;
}

// The range test also guards the index: level 5 reads entry 4 and gives 4, while level 0 and level
// 12 both fall through to 7.
int KivTaskManager::GetMaxOrderCount(int level) {
  return level >= 1 && level <= static_cast<int>(std::size(kOrderLimits)) ? kOrderLimits[level - 1]
                                                                          : kMostOrders;
}

int KivTaskManager::GetMaxOrderCount() {
  return GetMaxOrderCount(KivUserLogic::Instance()->GetLevel());
}

// The order of the steps matters. GetTaskData needs the limit and the id list filled above it, and
// the need index and the finishable set are built from the open list it leaves.
void KivTaskManager::InitTask() {
  maxOrderCount = GetMaxOrderCount();
  jsonDic.clear();
  allTaskIdList.clear();
  for (const KivJsonTaskMeta& order : KivJsonTask::GetDic()) {
    jsonDic[order.id] = &order;
    allTaskIdList.push_back(order.id);
  }
  GetTaskData();
  // Starts again from the rebuilt list; with no open order that has a row, it is 0.
  reachedNum_ = HighestNum().value_or(0);
  CheckNeedList();
  CheckAllCanFinishTasks();
  KivEventFinishTask();
  LogOrder();
  InitEvent();
}

void KivTaskManager::InitEvent() {
  // The main scene starts again after a restart; one subscription serves every start.
  if (subscribed_) return;
  subscribed_ = true;
  KivEvent::On<KivEventOnLevelUp>(this, [this](const KivEventOnLevelUp&) { OnLevelUp(); });
  // The board asks through these whenever its tiles of an element change; they go with the manager.
  KivMergeMapData::Instance()->SetOrders(
      this, [this](int element) { CheckFinish(element); },
      [this](int element) { return IsInTaskNeed(element); });
}

void KivTaskManager::GetTaskData() {
  nowTaskIDList.clear();
  // Runs before the list is read, so that IsTaskLegal judges the needs the orders were opened with
  // where the snapshot could be applied.
  ReplaceAim();
  const std::string saved = KivUserData::Instance()->Get(KivUserData::Task);
  // No record yet: the orders numbered 1 up to the limit open, and numbers without an order are
  // passed over.
  if (saved.empty()) {
    for (int num = 1; num <= maxOrderCount; ++num) {
      const int id = KivJsonTask::GetIdFromNum(num);
      if (id == -1) continue;
      nowTaskIDList.push_back(id);
      SaveTime(id, 0);
    }
  } else {
    for (const KivTaskEntry& entry : ReadTaskList(saved)) {
      if (!IsTaskLegal(KivJsonTask::GetDataFromId(entry.id))) continue;
      nowTaskIDList.push_back(entry.id);
      SaveTime(entry.id, entry.startTime);
    }
  }
  // When no order is left, the first of the table opens, so the list is empty only if the table
  // is.
  if (nowTaskIDList.empty() && !allTaskIdList.empty()) nowTaskIDList.push_back(allTaskIdList.front());

  // Top-up: the tries are counted before the loop, so a number without an order leaves the list short.
  const std::optional<int> highest = HighestNum();
  if (!highest) return;
  // With a limit of 4 and orders numbered 5 and 6 open, this tries 7 and 8. A list already at or
  // over the limit gives zero or less, and the loop does not run.
  const int tries = maxOrderCount - static_cast<int>(nowTaskIDList.size());
  for (int i = 1; i <= tries; ++i) {
    const int id = KivJsonTask::GetIdFromNum(*highest + i);
    if (id == -1) continue;
    nowTaskIDList.push_back(id);
    SaveTime(id, 0);
  }
}

void KivTaskManager::ReplaceAim() {
  const std::string text = Store::GetString(kTaskAimKey);
  if (text.empty()) return;
  std::optional<KivTaskAims> aims = ReadTaskAims(text);
  if (!aims) {
    Hux::Error(fmt::format("{} cannot be read: {}", kTaskAimKey, text));
    return;
  }
  // The full snapshot is kept, including entries not applied below, because HasSnapshot asks for
  // every id in it. An order whose snapshot names an unknown element keeps the needs of the table.
  localTaskAim = std::move(*aims);
  for (const auto& [id, aim] : localTaskAim) {
    if (KivJsonTask::GetDataFromId(id) != nullptr && ElementsExist(aim)) KivJsonTask::ReplaceAim(id, aim);
  }
}

bool KivTaskManager::IsTaskLegal(const KivJsonTaskMeta* order) {
  return order != nullptr && ElementsExist(order->aim);
}

// The first time recorded for an order stays: try_emplace does nothing for a known id, so calling
// this again cannot reset the clock. A time of 0 stands for now.
void KivTaskManager::SaveTime(int id, int time) {
  DicSatrtTime.try_emplace(id, time == 0 ? KivDateTools::GetCurtm() : time);
}

int KivTaskManager::StartTime(int id) const {
  const auto found = DicSatrtTime.find(id);
  return found == DicSatrtTime.end() ? 0 : found->second;
}

// Looks at every open order, because the list may have been sorted by others and its last entry
// need not be the highest. Ids without a row are ignored.
std::optional<int> KivTaskManager::HighestNum() const {
  std::optional<int> highest;
  for (const int id : nowTaskIDList) {
    if (const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id))
      highest = std::max(highest.value_or(order->num), order->num);
  }
  return highest;
}

std::optional<int> KivTaskManager::ContinueAfter() const {
  const std::optional<int> highest = HighestNum();
  if (!highest) return std::nullopt;
  // If number 9 was opened and delivered while 5 and 7 stay open, the refill goes on after 9 and
  // not after 7.
  return std::max(*highest, reachedNum_);
}

void KivTaskManager::CheckNeedList() {
  needTileIdList.clear();
  for (const int id : nowTaskIDList) AddInNeedList(id);
}

void KivTaskManager::AddInNeedList(int id) {
  const auto order = jsonDic.find(id);
  if (order == jsonDic.end()) return;
  for (const auto& [element, count] : order->second->aim) needTileIdList[element].push_back(id);
}

// Leaves the element's key behind with a possibly empty list, which is why IsInTaskNeed tests for
// emptiness as well as for the key.
void KivTaskManager::RemoveFormNeedList(int id) {
  for (auto& [element, orders] : needTileIdList) std::erase(orders, id);
}

bool KivTaskManager::IsInTaskNeed(int element) const {
  const auto found = needTileIdList.find(element);
  return found != needTileIdList.end() && !found->second.empty();
}

// Finishable means that the board has at least the needed count of every element; the first
// shortage ends the search. An order without needs is finishable at once, and an id without a row
// never is. The event goes out after each check, even when the result is the same as before.
void KivTaskManager::CheckTaskIsFinish(int id) {
  const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id);
  bool finishable = order != nullptr;
  for (const auto& [element, count] : order ? order->aim : KivTaskAim{}) {
    const auto tiles = KivMergeMapData::Instance()->FindTileCountInCache(element, false);
    if (!tiles || static_cast<int>(tiles->size()) < count) {
      finishable = false;
      break;
    }
  }
  if (finishable)
    CanFinishTasks.insert(id);
  else
    CanFinishTasks.erase(id);
  KivEventFinishTask();
}

void KivTaskManager::CheckFinish(int element) {
  const auto found = needTileIdList.find(element);
  if (found == needTileIdList.end()) return;
  // A check may not change the lists, but a copy keeps the walk safe whatever a listener does.
  for (const int id : std::vector<int>(found->second)) CheckTaskIsFinish(id);
}

void KivTaskManager::CheckAllCanFinishTasks() {
  for (const int id : std::vector<int>(nowTaskIDList)) CheckTaskIsFinish(id);
}

void KivTaskManager::FinishTask(int id, Node* target) {
  // Makes a second delivery of the same order harmless, as the first one takes the id off the
  // list.
  if (!std::ranges::count(nowTaskIDList, id)) return;
  // Taken before the order leaves the list, so that the refill continues after it when it was the highest.
  const std::optional<int> highest = ContinueAfter();
  // An order without a recorded start is logged with time 0 instead of the whole Unix time.
  const int start = StartTime(id);
  KivTDLog::Event(fmt::format("order_complete_{}", id),
                  fmt::format("time:{}", start == 0 ? 0 : KivDateTools::GetCurtm() - start));
  std::erase(nowTaskIDList, id);
  // Must come before the loop over the needs: IsInTaskNeed then answers for the other open orders
  // alone, and a marker goes only when none of them needs the element.
  RemoveFormNeedList(id);
  CanFinishTasks.erase(id);

  if (const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id)) {
    KivMergeMapData* board = KivMergeMapData::Instance();
    bool consumed = false;
    for (const auto& [element, count] : order->aim) {
      if (!IsInTaskNeed(element)) board->RemoveTileTaskTips(element);
      // With this switch off the order is delivered without taking tiles, and the board is not
      // saved.
      if (!Hux::IsCheckTaskAim()) continue;
      for (int i = 0; i < count; ++i) {
        board->RemoveTileByOrder(element, target);
        KivEventRemoveTile(element, false);
        consumed = true;
      }
    }
    if (consumed) board->SaveBoardData();
  }

  // Has to run before SaveTaskData, which rebuilds the snapshot from the open list. Until then the
  // snapshot still holds the delivered order, so the refill cannot open it again.
  if (highest) Refill(*highest);
  SaveTaskData();
  CheckAllCanFinishTasks();
  KivEventFinishTask();
  KivEventCheckListenEvent("KivTaskManager", "FinishTask", "0");
  LogOrder();
}

void KivTaskManager::SetAddNewPopOrder(const Object* owner, std::function<void(int id)> addNewPopOrder) {
  popOwner_ = owner;
  addNewPopOrder_ = std::move(addNewPopOrder);
}

bool KivTaskManager::HasSnapshot(int id) const {
  return std::ranges::any_of(localTaskAim, [id](const auto& entry) { return entry.first == id; });
}

void KivTaskManager::Refill(int after) {
  // Each number tried uses up one slot. With a limit of 5, 3 open orders and `after` at 9, numbers
  // 10 and 11 are tried; if 10 has no order, the list ends at 4.
  const int tries = maxOrderCount - static_cast<int>(nowTaskIDList.size());
  for (int i = 1; i <= tries; ++i) {
    const int id = KivJsonTask::GetIdFromNum(after + i);
    if (id == -1 || HasSnapshot(id)) continue;
    // The owner hears of the order before it is in the list, so a callback that reads
    // nowTaskIDList does not find it yet.
    if (popOwner_ && addNewPopOrder_) addNewPopOrder_(id);
    nowTaskIDList.push_back(id);
    SaveTime(id, 0);
    // GetTaskData can leave this out because CheckNeedList follows it; here the index has to be
    // kept up order by order.
    AddInNeedList(id);
    reachedNum_ = std::max(reachedNum_, after + i);
    if (const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id)) {
      for (const auto& [element, count] : order->aim) KivMergeMapData::Instance()->AddTileTaskTips(element);
    }
  }
}

void KivTaskManager::OnLevelUp() {
  // The new limit must be set first, since Refill counts the free slots from it.
  maxOrderCount = GetMaxOrderCount();
  // With every order delivered there is nothing to continue from: starting again at 1 would bring back
  // orders that were delivered long ago.
  if (const std::optional<int> highest = ContinueAfter()) Refill(*highest);
  KivEventOnFinishOrderGetAward();
  SaveTaskData();
}

// Both saved parts come from one walk over the open list, so they name the same orders in the same
// sequence. The needs are taken from the table rows, which already carry any snapshot applied at
// the start.
void KivTaskManager::SaveTaskData() {
  localTaskAim.clear();
  std::vector<KivTaskEntry> entries;
  for (const int id : nowTaskIDList) {
    entries.push_back({id, StartTime(id)});
    const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id);
    localTaskAim.emplace_back(id, order ? order->aim : KivTaskAim{});
  }
  KivUserData::Instance()->Save(KivUserData::Task, WriteTaskList(entries));
  Store::SetString(kTaskAimKey, WriteTaskAims(localTaskAim));
}

void KivTaskManager::LogOrder() {
  orderstr.clear();
  for (const int id : nowTaskIDList) orderstr += fmt::format("{},", id);
  KivTDLog::PushEvent("tmp2", orderstr);
}

void KivTaskManager::ShowTaskNeed() {
  const KivMergeMapData* board = KivMergeMapData::Instance();
  for (const int element : board->TileIdOrder()) {
    const std::vector<Ref<KivTileData>>* tiles = board->TilesOf(element);
    // Elements that no open order needs are skipped, as are those without a tile list on the
    // board.
    if (!IsInTaskNeed(element) || tiles == nullptr) continue;
    for (KivTileData* tile : *tiles) {
      if (tile != nullptr && tile->state == State::Normal && tile->tile) tile->tile->ShowTaskTips(true);
    }
  }
}

// Clears the saved field only; the lists in memory stay until InitTask runs again, which then
// finds no record and opens from number 1.
void KivTaskManager::ClearData() {
  KivUserData::Instance()->Clear(KivUserData::Task);
}

void KivTaskManager::OpenTaskCheck(int id, std::function<void()> callback) {
  const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id);
  // Only an order with needs gets the check dialog and the callback; for an empty or unknown order
  // the callback is dropped.
  if (order != nullptr && !order->aim.empty()) {
    KivDialogOpenCheckTask(id, std::move(callback)).OpenDialog();
  } else {
    KivDialogOpenCheckTaskUnlock(id).OpenDialog();
  }
}

}  // namespace KivFramework
