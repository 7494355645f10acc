// The decoration of the current room as the game plays it, and the home's one entry point for the rest of the
// game: which room is current and how many are unlocked, which tasks are open, what the player's fish can pay
// for, what each area's marker shows, committing a purchase and where play goes after it, a task's awards,
// the room switch; and the flow between the board and the home, into and out of an area, with the room
// camera's flights and turns. The saved records behind it are KivDecorateLogic's.
#pragma once

#include <array>
#include <optional>

#include "game/Game.h"
#include "game/abbr/KivCameraData.h"
#include "game/abbr/KivMapAbJson.h"
#include "game/data/KivAwardMap.h"
#include "game/data/KivJsonHomeDesign.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivDecorateData : public Singleton<KivDecorateData> {
 public:
  // What ComparArea gives besides an area index.
  static constexpr int kStayInArea = -2;
  static constexpr int kRoomFinished = -1;
  // What AreaTaskComplete gives.
  static constexpr int kAreaAhead = 0;
  static constexpr int kAreaPassed = 1;
  static constexpr int kAreaCurrent = 2;
  static constexpr int kFreeTask = -1;  // the cost of a task that costs nothing
  static constexpr std::array kAreaOrder{3, 2, 0, 1, 4};
  static constexpr const char* kStageGiftReason = "stage_awd";

  // (Re)loads the current room; at game start and after a room switch.
  void Init();

  // The current room, read from the record on first use.
  int RoomID();
  void RoomID(int id) { roomId_ = id; }
  // The number of rooms unlocked.
  int Room() const { return room_; }
  void SetRoomID(int roomId);

  // The task's rows; null, after an error line, for a task without one.
  const HomeInfo* GetHomeInfo(int taskId);
  const HomeAwd* GetHomeAwd(int taskId);
  int MoreTaskArea(int taskId);
  // The style of a done task, 1 to 3; -1 when it is not done.
  int GetCurTaskID(int taskId) const;
  void ChangeDecorate(int taskId, int style);
  int GetCompleteCount() const;
  const std::vector<int>& OpenTasks() const { return curIdList_; }

  // The open tasks joined by ",", each also reported; "" for a finished room.
  std::string CurTask(const std::function<void(int)>& report = {});
  // The cost of the first open task when it lies in the area, else 0.
  int GetFirst(int area);
  // Whether an open task that costs something is affordable; remembers its area for the way home.
  bool UnlockTask(int fish, const std::function<void(bool)>& answer = {});
  // Reports true when the player is short of fish for the task.
  void EnoughFish(int taskId, const std::function<void(bool)>& answer = {});
  // Whether the area is the current one and an open task there is affordable.
  bool CanCompleteTask(int area, int fish);
  // kAreaAhead, kAreaPassed or kAreaCurrent.
  int AreaTaskComplete(int area);
  // The cost of the next two tasks while the first area is played; -1 otherwise.
  int SuccessorTask();
  bool AllComplete() const { return curIdList_.size() == 1 && curIdList_[0] == kRoomFinished; }
  // Records the purchase and pays for it; a free task pays nothing. What follows it in the records (the
  // open tasks that keep play in the area, the next room's unlock) is settled and saved here too, so that a
  // game that starts again before the style is confirmed finds it as the confirmation would have left it.
  // The gift of the stage that ends with it is saved with the payment too.
  void CompleteTask(int taskId, int cost, int style);
  // The gift of a room's stage that `done` tasks have just ended; none for the first stage.
  static std::optional<KivAwardMap> StageGift(int room, int done);
  // At the confirmation of the task last committed, the gift of the stage it ended, if it still waits.
  void OpenStageGift(int taskId);
  // After a purchase: kStayInArea, kRoomFinished (the next room is unlocked) or the area to enter next; for
  // the task last committed, what its commit settled.
  int ComparArea(int taskId);
  // Without `report` grants the task's awards; with it reports those of the last grant, an entry at a time:
  // name ("fish", ... or an element id), icon resource id, count.
  void GetAwd(int taskId, const std::function<void(const std::string&, int, int)>& report = {});
  const std::vector<std::tuple<std::string, int, int>>& AwardEntries() const { return awdlist_; }
  // The purchase analytics, with the seconds since the last purchase.
  void CompleteTime(int taskId);
  // Switches to another room.
  void Clear(int roomId);

  // ---- the flow ----
  // Whether the camera is inside an area; the decoration screen keeps the flag when it exists.
  bool Into() const;
  void Into(bool value);
  void ShowHide(bool show);
  // A task card's play button: enters the area at home, or goes home first and enters curArea there.
  void TaskToMap(int area);
  void TaskToBoard();
  // Called by the main scene right after it switched to the home view.
  void BackHomeInto(bool isInto);
  // The room layout has loaded.
  void LoadData();
  // Registers the camera stop of an area, once.
  void InitTaskPoint(int area, const KivMapAbJsonArea& record);
  void InitCameraData(const KivMapAbJsonArea& overview);
  // Flies into an area. During another flight the area waits for that flight's end; a flight to the area that
  // the camera is flying to or resting in is not started again.
  void MoveToTaskPoint(int area);
  // The room camera has ended a flight.
  void FlightEnded();
  // The room camera starts a flight: 1 into an area, -1 back to the overview.
  void EndMove(int state, float second);
  void LookAt(bool buy, Vec3 target, std::function<void()> done, int area);
  void ResetCamera(bool buy, int area, std::function<void()> done = {});
  // The camera rotation of an area's stop; zero after an error line for an area without one.
  Vec3 ToPoint(int area) const;
  // Leaves the area along the way in; nothing while the camera flies or turns, or while the home may not be
  // left (the back button waits for it).
  void DoGoBack();
  // Ends a stay in an area at once, with the camera put at the overview: the home is left for the board or
  // for another room, behind the curtain, or a main scene or a room starts. What the stay had still to
  // report is cancelled.
  void LeaveArea();
  // Whether the home may be left now, asked by its one way out (KivMain::LeaveHome) and by the back button:
  // not while the camera turns, nor while a guide flies it into an area, nor during a purchase or a restyle,
  // from the buy button to what follows the style panel.
  bool CanLeaveHome() const;
  void TaskPointLocation(int taskId, const std::function<void(Vec3)>& report);
  std::vector<std::string> GetRwName(int taskId);
  bool IsMoving() const;
  // Tells the tutorial that a step of the decoration has ended.
  void OpenNext();
  void LookAround();
  static void lookaround() { Instance()->LookAround(); }
  void CloseShow();
  const std::vector<Vec3>& GetPath() const;
  // Forgets all camera stops.
  void Clear();
  bool HasTaskPoint(int area) const { return toPointList_.contains(area); }
  int CurArea() const { return curArea_; }
  bool IsAnim() const { return isAnim_; }

 private:
  void ReadRoom();
  void ReadOpenList();
  int CostOf(int taskId);
  int AreaOf(int taskId);
  int Expense(const std::string& taskId);
  void OnlyTask(int taskId);
  // Where play goes after the purchase of a task, and the records that this changes.
  int Settle(int taskId);
  // After a purchase the next area is asked for with a delay, while the camera is still flying back; the
  // state enters it once that flight has ended (an area marker enters on requests without a delay).
  void Subscribe();
  void EnterLater(int area, float second);
  // A timed call that reports for the stay under way, cancelled when it ends.
  void KeepForTheStay(TimedCall call);

  int roomId_ = -1;
  int room_ = -1;
  bool isAnim_ = false;
  std::vector<int> curIdList_;
  int fish_ = 0;
  int complete_id_ = 0;
  std::map<int, KivCameraData> toPointList_;
  std::vector<Vec3> path_;
  int curArea_ = -1;
  int expense_ = -1;
  bool into_ = false;
  bool intoFlag_ = false;  // the in-area flag while there is no decoration screen
  std::vector<std::tuple<std::string, int, int>> awdlist_;
  int linkexpense_ = 0;
  int enteredArea_ = -1;  // the area of the last flight in, until the flight back
  int pendingArea_ = -1;  // the area to enter when the flight under way ends
  std::vector<TimedCall> stayCalls_;
  bool subscribed_ = false;
  // The task of the last purchase committed in this main scene, and where play goes after it.
  struct Settled {
    int task = 0;
    int next = kRoomFinished;
    int gift = 0;  // the stage gift's entry among the rewards to collect; 0 for none or once opened
  };
  std::optional<Settled> settled_;
};

}  // namespace KivFramework
