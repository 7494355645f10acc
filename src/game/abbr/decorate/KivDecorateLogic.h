// The saved progress of the home decoration: which tasks of the current room are done and in which style,
// which tasks are open for purchase, and which room the player is in. It owns three work-data slots and one
// local key; every record holds one segment per room, rooms joined by "<", so one record serves all rooms.
//
//   room (slot 7)       "<room id>:<rooms unlocked>"                               1:1
//   styles (slot 8)     areas joined by "_", each "area:task:style:task:style..."  3:27:1:1:2_2:6:3<0:1:1
//   open tasks (slot 9) "<room id>_<task>_<task>..."; "1_-1": room 1 is finished   1_6<2_3
#pragma once

#include <set>

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivDecorateLogic : public Singleton<KivDecorateLogic> {
 public:
  static constexpr char kRoomSeparator[] = "<";
  static constexpr char kDefaultRoom[] = "1:1";
  static constexpr int kFinished = -1;  // the open-task entry of a finished room

  int roomID = 1;
  std::map<int, std::string> allSavedDec;     // done task to its style, "1" to "3"
  std::map<int, std::vector<int>> area_task;  // area to its done tasks, in record order
  std::string dec_task;                       // the open-task record as last read or written
  bool hasAdd = false;                        // whether the added-task migration has run
  std::string dec;                            // the style record as last read or written
  std::string room = kDefaultRoom;            // the room record as last read or written

  // Loads the room of the room record, or of the saved open list.
  void Init();

  // The room record; "1:1" when the slot is empty, which is then left empty.
  std::string SaveRoom();
  void SaveRoom(const std::string& text);

  // The current room's segment of the style record, "" when there is none.
  std::string GetSaveDecorate();
  void SetSaveDecorate(const std::string& segment);
  // The current room's segment of the open-task record, "" when there is none.
  std::string GetTask();
  void SetTask(const std::string& segment);

  // Records the style of a task, done before or not.
  void UpdateData(int taskId, int style);
  // Marks a task done with a style and puts its successors in its place on the open list.
  void SetTask(int taskId, int style);
  // Appends to `list` the first tasks not yet done along the links from a done task ("-1" included).
  void Loop(int taskId, std::string& list);
  // A new style for a done task; nothing for a task that is not done.
  void ChangeDecorate(int taskId, int style);
  // The style of a done task, "-1" for one that is not done.
  std::string GetCurTaskID(int taskId) const;
  // Null, after an error line, for an area without done tasks.
  const std::vector<int>* GetAreaTask(int area) const;
  std::vector<int>& GetAllTask(std::vector<int>& tasks) const;
  int GetCompleteCount() const { return static_cast<int>(allSavedDec.size()); }

 private:
  // One area segment of the style record.
  struct AreaSegment {
    int area = 0;
    std::vector<std::pair<int, std::string>> tasks;  // task and style
  };

  void HaveTask(int roomId);
  // Reads a room segment of the style record, keeping what can be read of one that breaks the rules.
  std::vector<AreaSegment> ParseStyles(const std::string& segment) const;
  static std::string WriteStyles(const std::vector<AreaSegment>& areas);
  // The segment of `roomID` in the record of a slot.
  std::string ReadSegment(int slot, std::string& data) const;
  void DealData(int slot, const std::string& value, std::string& data);
  void AddTasks(std::string& segment);
  void Loop(int taskId, std::string& list, std::set<int>& walked);

  std::vector<int> doneInOrder_;  // the done tasks in record order
};

}  // namespace KivFramework
