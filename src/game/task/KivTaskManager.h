// The order manager of the merge board: which orders of the order table are open, when each opened, which
// elements they need, and which orders open next. New orders open by sequence number, continuing after the
// highest number among the open ones. The open list is saved in the record field "task", and the needs it was
// opened with under the stored key "localTaskAim".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/data/KivJsonTask.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

// One entry of the order list: an order and the Unix second it opened, 0 for none recorded.
struct KivTaskEntry {
  int id = 0;
  int startTime = 0;

  bool operator==(const KivTaskEntry&) const = default;
};

// Order id and its needs, in list order.
using KivTaskAims = std::vector<std::pair<int, KivTaskAim>>;

// The order list string: "12:100;13:250;". Reading is tolerant, as a player value is: a bad number reads 0
// and a missing start time is 0; empty pieces are skipped.
std::string WriteTaskList(const std::vector<KivTaskEntry>& entries);
std::vector<KivTaskEntry> ReadTaskList(std::string_view text);

// The needs snapshot: {"12":{"1101":2,"1302":1}}, compact; nothing at all is the empty text. Reading gives
// none for a text that is not of this form.
std::string WriteTaskAims(const KivTaskAims& aims);
std::optional<KivTaskAims> ReadTaskAims(std::string_view text);

class KivTaskManager : public Singleton<KivTaskManager> {
 public:
  static constexpr char kTaskAimKey[] = "localTaskAim";  // in the key-value store, without the player id

  // The order limit for the player's level: 1 at level 1, 7 from level 12.
  static int GetMaxOrderCount();
  static int GetMaxOrderCount(int level);

  // Builds the open list from the record, at each start of the main scene, once the board exists.
  void InitTask();
  // Delivers an open order: takes its tiles off the board (flying to `target`), opens the next orders and
  // saves. An order that is not open is ignored. The card has paid the reward already.
  void FinishTask(int id, Node* target = nullptr);
  void OnLevelUp();

  bool IsInTaskNeed(int element) const;
  // Checks again the orders that need the element, after its tiles on the board changed.
  void CheckFinish(int element);
  // Shows the need marker on every free board tile that an open order needs.
  void ShowTaskNeed();
  void ClearData();
  void OpenTaskCheck(int id, std::function<void()> callback);

  std::vector<int>& NowTaskIDList() { return nowTaskIDList; }
  const std::map<int, std::vector<int>>& NeedTileIdList() const { return needTileIdList; }
  // The sequence number that refills continue after: the highest among the open orders, however the list is
  // sorted; none when no open order has a row.
  std::optional<int> HighestNum() const;
  // The start time recorded for an order, 0 when none.
  int StartTime(int id) const;

  // The ids of the open orders in list order. The order strip and the shop sort it in place.
  std::vector<int> nowTaskIDList;
  std::set<int> CanFinishTasks;  // open orders whose needs all stand free on the board
  std::vector<int> allTaskIdList;
  int maxOrderCount = 0;
  std::string orderstr;  // the last analytics snapshot of the open ids
  KivTaskAims localTaskAim;

  // Tells `owner` (the order strip) of each order that a refill opens, so that it can queue its card; the
  // call is dropped with its owner.
  void SetAddNewPopOrder(const Object* owner, std::function<void(int id)> addNewPopOrder);

 private:
  void GetTaskData();
  void ReplaceAim();
  static bool IsTaskLegal(const KivJsonTaskMeta* order);
  void SaveTime(int id, int time);
  void CheckNeedList();
  void AddInNeedList(int id);
  void RemoveFormNeedList(int id);
  void CheckTaskIsFinish(int id);
  void CheckAllCanFinishTasks();
  void SaveTaskData();
  void LogOrder();
  void InitEvent();
  // Opens the orders after sequence number `after` into the free slots. A number without an order, or with
  // an order that was open at the last save, leaves its slot empty until the next refill.
  void Refill(int after);
  bool HasSnapshot(int id) const;
  // Where a refill continues: after the highest number open now or opened since the start, so that a
  // delivered order does not come back when a skipped number has left the list lower. None for an empty list.
  std::optional<int> ContinueAfter() const;

  std::map<int, std::vector<int>> needTileIdList;  // element to the open orders that need it
  std::map<int, const KivJsonTaskMeta*> jsonDic;
  std::map<int, int> DicSatrtTime;  // order id to its start time; never replaced
  Owner popOwner_;
  std::function<void(int)> addNewPopOrder_;
  int reachedNum_ = 0;  // the highest sequence number open at any time since the start
  bool subscribed_ = false;
};

}  // namespace KivFramework
