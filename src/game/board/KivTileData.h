// One tile: on a board cell, in the bag or in the reward queue. It holds its element, its state and, for a
// producer or a chest, its charges and countdowns, and it knows the rules of a single tile: what a merge, a
// tap, a speed-up or the passing of time does to it. The board model owns it (KivMergeMapData).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/board/KivTileView.h"
#include "game/board/State.h"
#include "game/data/KivJsonMergeTile.h"

namespace KivFramework {

enum class OutPutType { Manual = 0, Auto = 1, Both = 2 };

// One parsed tile record: the seven numbers of the save strings.
struct KivDataStruct {
  int Id = 0;
  int clickCount = 0;
  int clickableNum = 0;
  int time = 0;
  int autoableNum = 0;
  int timeAuto = 0;
  State state = State::Normal;

  bool operator==(const KivDataStruct&) const = default;
};

class KivTileData : public Object {
 public:
  // The element a bubble turns into when its life runs out.
  static constexpr int kBubbleEnd = 10303;
  static constexpr char kTypeNormal[] = "normal";
  static constexpr char kTypeBox[] = "box";
  // The pity field of a record whose tile has spent tap charges and whose counter is back at 0 (the product
  // has just come out). A 0 there means never tapped, and such a tile loads with full charges.
  static constexpr int kTappedAtZero = -1;

  // From an element id (awards, debug and experience tiles).
  explicit KivTileData(int id);
  // From an element id, a cell and a state (producer outputs, bubble copies).
  KivTileData(int id, int col, int row, State state);
  // From a saved record (bag and queue tiles), and with a cell first (board tiles).
  explicit KivTileData(const KivDataStruct& record);
  KivTileData(int col, int row, const KivDataStruct& record);

  void Init(const KivDataStruct& record);
  void SetMeta();

  // ---- State changes.

  void Merge();
  void Merge2();
  // Becomes another element in place, keeping the index, the order markers and the save in step.
  void ChangeTile(int tileId);
  void SetBubble();
  void UnBubble();
  void BreakBox();
  // Leaves the board for good: the cell is emptied with its event, the view pooled and the board saved.
  void DestoryTile();
  void BindTile(KivTileView* view) { tile = view; }

  // ---- Taps. The callback places the output (the board screen).

  // A tap on a producer; the callback gets the charges before the tap.
  void SubClickabelNum(const std::function<void(int before)>& callback);
  // A tap on a chest; the callback gets the charges left. A chest with none left gives nothing.
  void SubBoxClickabelNum(const std::function<void(int left)>& callback);
  // The element (and state) of a tap output (isClick) or an automatic output.
  outputTile GetOutputID(bool isClick);
  void AddClickTimes(bool reset);
  bool IsFixOut() const;
  bool IsTriggerProduct() const;

  // ---- Questions.

  bool IsClickNumFull() const { return clickableNum >= maxNum; }
  bool IsAutoNumFull() const { return clickableNumAuto >= maxNumAuto; }
  bool IsClickCanProduct() const;
  bool IsAutoCanProduct() const { return clickableNumAuto > 0 && state == State::Normal; }
  bool IsBoxCanProduct() const;
  bool IsCanProduct() const;
  int GetReamingTime() const;
  bool IsCanMerge() const { return meta != nullptr && meta->mergeId != 0; }
  bool IsMaxLevel() const { return !IsCanMerge(); }
  bool IsCanClick() const;
  bool IsFactoryList() const;
  bool IsCanSell() const;
  // Diamonds for the remaining time, rounded up; 1 for a tile without a countdown.
  int GetSpeedUpPrice() const;
  std::string GetTileName() const;
  std::string GetTileInfo() const;

  // ---- Clocks: one step, catch-up, speed-ups.

  void RefreshCD();
  void RefreshCDNormal();
  void TimeLapses();
  void TimeLapsesClick();
  void TimeLapsesAuto();
  void TimeLapsesBox();
  void TimeLapsesBubble();
  void CheckAutoOutPut();
  bool TriggerAutoProduct(int col, int row);
  void StartBoxCD();
  // The catch-up of one board tile: at start (reActive false) over the absence since the last board save,
  // from the record's pass times; on return to the app over the time the ticks did not count, from the
  // live countdowns.
  void SetCD(bool reActive);
  // `elapsed` is negative when there is no reference time. A chest that does not count keeps its progress.
  void CatchUp(int elapsed, int passed, int passedAuto, bool chestCounts);
  void SetBagCD();
  void SpeedUp();
  void SpeedUpBox();
  void SpeedCD(int seconds);

  // ---- The record: the pass times, as written to the save strings.

  int GetPassTime();
  int GetAutoPassTime();
  // The seven fields, unshortened.
  std::string ToRecord();

  // A chest whose countdown runs (started and not done).
  bool IsBoxCounting() const { return boxUnlockCd != 0 && remaining_tm > 0; }
  bool IsBox() const { return type == kTypeBox; }

  int id = 0;
  int maxNum = 0;
  int maxNumAuto = 0;
  int defNum = 0;
  int defNumAuto = 0;
  int cd = 0;      // seconds of the tap countdown; 0 for none
  int cdAuto = 0;  // seconds of the automatic countdown; 0 for none
  int clickTimes = 0;
  // Has spent a tap charge since it became this element; its charges are then its own, even with the pity
  // counter back at 0.
  bool tapped = false;
  int clickableNum = 0;
  int clickableNumAuto = 0;
  // Seconds left of the tap countdown; for a chest its unlock: 0 not started, above 0 running, -1 done.
  int remaining_tm = 0;
  int pass_tm = 0;
  int productTimes = 0;
  int start_tms_auto = 0;
  int remaining_tm_auto = 0;  // for a bubble, seconds of life left
  int pass_tm_auto = 0;
  State state = State::Normal;
  std::string type = kTypeNormal;
  int boxUnlockCd = 0;
  OutPutType outPutType = OutPutType::Auto;
  const KivJsonMergeTileMeta* meta = nullptr;  // null for an element the table does not know
  int bubbleCD = 0;
  int col = 0;
  int row = 0;
  Ref<KivTileView> tile;
  std::vector<int> ratio;
  int productMAXTimes = 0;

 private:
  int PickWeighted(const std::vector<outputTile>& outputs);
};

}  // namespace KivFramework
