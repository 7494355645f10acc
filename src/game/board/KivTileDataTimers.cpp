// The clocks of a tile: one step of each, the catch-up after an absence, and the speed-ups.
#include <algorithm>

#include "game/board/KivMergeMapData.h"
#include "game/board/KivTileData.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

namespace {

KivMergeMapData& Board() {
  return *KivMergeMapData::Instance();
}

// Charges and countdown after `elapsed` seconds of a countdown of `length` that refills `batch` at a time.
void Refill(int elapsed, int length, int batch, int most, int& charges, int& remaining) {
  const int refills = elapsed / length;
  const long long reached = static_cast<long long>(charges) + static_cast<long long>(batch) * refills;
  if (reached < most) {
    charges = static_cast<int>(reached);
    remaining = length - elapsed % length;
  } else {
    charges = most;
    remaining = 0;
  }
}

int Sum(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

// A step can end the tile (a producer used up by its automatic outputs is removed), so each step checks
// that it is still there before going on.
void KivTileData::RefreshCD() {
  const Ref<KivTileData> self = this;
  if (state == State::Normal) RefreshCDNormal();
  if (self && state == State::Bubble) TimeLapsesBubble();
}

void KivTileData::RefreshCDNormal() {
  const Ref<KivTileData> self = this;
  TimeLapses();
  if (!self) return;
  KivTileView* view = tile;
  if (view == nullptr) return;
  bool tapCounting = false;
  if (cd != 0 && type != kTypeBox) {
    if (IsClickCanProduct()) {
      view->ShowCanProduct(true, true);
    } else {
      view->ShowCD(static_cast<float>(remaining_tm) / static_cast<float>(cd));
      tapCounting = true;
    }
  }
  if (cdAuto != 0) {
    if (clickableNumAuto > 0 && state == State::Normal) {
      view->ShowCanProduct(true, false);
    } else if (!tapCounting) {
      view->ShowCD(static_cast<float>(remaining_tm_auto) / static_cast<float>(cdAuto));
    }
  }
  if (boxUnlockCd != 0) {
    if (remaining_tm <= 0) {
      view->ShowCanProduct(remaining_tm == -1, false);
    } else {
      view->ShowCD(static_cast<float>(remaining_tm) / static_cast<float>(boxUnlockCd));
    }
  }
}

void KivTileData::TimeLapses() {
  const Ref<KivTileData> self = this;
  TimeLapsesClick();
  TimeLapsesAuto();
  if (self) TimeLapsesBox();
}

void KivTileData::TimeLapsesClick() {
  if (cd == 0 || type == kTypeBox) return;
  --remaining_tm;
  if (remaining_tm == 0 && clickableNum < maxNum) {
    clickableNum = std::min(Sum(clickableNum, meta != nullptr ? meta->onceReplies : 0), maxNum);
  }
  if (remaining_tm < 0) remaining_tm = cd;
}

void KivTileData::TimeLapsesAuto() {
  if (cdAuto == 0) return;
  if (remaining_tm_auto >= 1) --remaining_tm_auto;
  if (remaining_tm_auto == 0 && clickableNumAuto < maxNumAuto) {
    clickableNumAuto =
        std::min(Sum(clickableNumAuto, meta != nullptr ? meta->autoOnceReplies : 0), maxNumAuto);
  }
  if (outPutType == OutPutType::Auto && clickableNumAuto >= 1) CheckAutoOutPut();
}

void KivTileData::TimeLapsesBox() {
  if (boxUnlockCd == 0 || remaining_tm == 0 || remaining_tm == -1) return;
  // Only one chest counts down; another running one waits with its progress kept.
  if (Board().CountingChest() != this) return;
  if (remaining_tm == 1) {
    remaining_tm = -1;
    Board().SetCountingChest(nullptr);
  } else {
    --remaining_tm;
  }
}

void KivTileData::TimeLapsesBubble() {
  KivMergeMapData& board = Board();
  if (state != State::Bubble || board.pause_bubble || remaining_tm_auto <= 0) return;
  if (--remaining_tm_auto > 0) return;
  KivEventSound{Sound::kBubblePopped};
  if (meta != nullptr) board.RemoveLvBubble(meta->mergeLv);
  UnBubble();
}

void KivTileData::CheckAutoOutPut() {
  KivMergeMapData& board = Board();
  KivBoardScreen* screen = board.Screen();
  // Without a built screen there is nowhere to show an output: the producer keeps its charges.
  const bool canPlace = screen != nullptr && screen->IsBuilt() && board.Get(col, row) == this;
  if (clickableNumAuto >= 1 && canPlace) {
    bool placed = false;
    const Ref<KivTileData> self = this;
    for (int i = 0; self && i < clickableNumAuto; ++i) {
      const KivCell cell = board.GetRound8ByCR(col, row);
      if (cell.IsNone()) break;
      --clickableNumAuto;
      if (remaining_tm_auto == 0) remaining_tm_auto = cdAuto;
      screen->AutoOutPut(this, cell.col, cell.row);
      placed = true;
    }
    if (!self) return;
    if (placed) RefreshCD();
    if (!self) return;
  }
  if (clickableNumAuto == 0 && tile) tile->OnClickNumZero();
}

bool KivTileData::TriggerAutoProduct(int c, int r) {
  KivMergeMapData& board = Board();
  KivBoardScreen* screen = board.Screen();
  if (board.Get(c, r) != nullptr || !KivMergeMapData::IsInRange(c, r)) return false;
  if (screen == nullptr || !screen->IsBuilt()) return false;
  const Ref<KivTileData> self = this;
  --clickableNumAuto;
  screen->AutoOutPut(this, c, r);
  if (!self) return true;
  remaining_tm_auto = cdAuto;
  RefreshCD();
  return true;
}

void KivTileData::StartBoxCD() {
  remaining_tm = boxUnlockCd - 1;  // the starting second counts
  Board().SetCountingChest(this);
  Board().SaveBoardData();
}

void KivTileData::SetCD(bool reActive) {
  KivMergeMapData& board = Board();
  const int elapsed = board.CatchUpElapsed(reActive);
  const bool chestCounts = !reActive || board.CountingChest() == this;
  if (reActive) {
    CatchUp(elapsed, GetPassTime(), state == State::Bubble || cdAuto != 0 ? GetAutoPassTime() : 0,
            chestCounts);
  } else {
    CatchUp(elapsed, pass_tm, pass_tm_auto, chestCounts);
  }
}

void KivTileData::CatchUp(int elapsed, int passed, int passedAuto, bool chestCounts) {
  // With no reference time the countdowns restart, a bubble runs out and a started chest is done.
  const bool noReference = elapsed < 0;
  if (state == State::Bubble) {
    const int level = meta != nullptr ? meta->mergeLv : 0;
    if (noReference || Sum(elapsed, passedAuto) >= bubbleCD) {
      Board().RemoveLvBubble(level);
      UnBubble();
    } else {
      Board().AddLvBubble(level);
      remaining_tm_auto = bubbleCD - Sum(elapsed, passedAuto);
    }
    return;
  }
  if (cd != 0 && type != kTypeBox) {
    const int e = noReference ? 0 : std::max(0, Sum(elapsed, passed));
    Refill(e, cd, meta != nullptr ? meta->onceReplies : 0, maxNum, clickableNum, remaining_tm);
  }
  if (cdAuto != 0) {
    const int e = noReference ? 0 : std::max(0, Sum(elapsed, passedAuto));
    Refill(e, cdAuto, meta != nullptr ? meta->autoOnceReplies : 0, maxNumAuto, clickableNumAuto,
           remaining_tm_auto);
  }
  if (boxUnlockCd != 0) {
    if (passed == 0 || passed == boxUnlockCd) {
      remaining_tm = 0;  // not started
    } else if (noReference || passed > boxUnlockCd) {
      remaining_tm = -1;
    } else {
      // A chest that waits behind the counting one keeps its progress; one whose time ends now is done.
      const int e = chestCounts ? Sum(std::max(0, elapsed), passed) : passed;
      remaining_tm = e >= boxUnlockCd ? -1 : boxUnlockCd - e;
    }
  }
}

void KivTileData::SetBagCD() {
  if (cd != 0 && type != kTypeBox) remaining_tm = cd - pass_tm;
  if (cdAuto != 0) remaining_tm_auto = cdAuto - pass_tm_auto;
  // A chest keeps its progress in the bag: not started, running, or done.
  if (boxUnlockCd != 0) {
    if (pass_tm == 0 || pass_tm == boxUnlockCd) {
      remaining_tm = 0;
    } else if (pass_tm > boxUnlockCd) {
      remaining_tm = -1;
    } else {
      remaining_tm = boxUnlockCd - pass_tm;
    }
  }
}

void KivTileData::SpeedUp() {
  if (cdAuto != 0) {
    remaining_tm_auto = 0;
    clickableNumAuto = Sum(clickableNumAuto, meta != nullptr ? meta->autoOnceReplies : 0);
  } else if (cd != 0) {
    remaining_tm = 0;
    clickableNum = Sum(clickableNum, meta != nullptr ? meta->onceReplies : 0);
  }
}

void KivTileData::SpeedUpBox() {
  if (boxUnlockCd == 0) return;
  remaining_tm = -1;
  RefreshCDNormal();
  if (tile) tile->ShEffectCanOutput();
}

void KivTileData::SpeedCD(int seconds) {
  if (state != State::Normal) return;
  if (type == kTypeBox && boxUnlockCd != 0) {
    pass_tm = boxUnlockCd - remaining_tm;
    // Time enough for what is left opens it; a chest not started (0) opens at once.
    if (seconds >= remaining_tm) {
      remaining_tm = -1;
    } else {
      remaining_tm -= seconds;
    }
  }
  if (type != kTypeNormal) return;
  if (cd != 0) {
    const int p = (boxUnlockCd != 0 ? boxUnlockCd : cd) - remaining_tm;
    pass_tm = p;
    Refill(std::max(0, Sum(p, seconds)), cd, meta != nullptr ? meta->onceReplies : 0, maxNum, clickableNum,
           remaining_tm);
  }
  if (cdAuto != 0) {
    const int p = cdAuto - remaining_tm_auto;
    pass_tm_auto = p;
    Refill(std::max(0, Sum(p, seconds)), cdAuto, meta != nullptr ? meta->autoOnceReplies : 0, maxNumAuto,
           clickableNumAuto, remaining_tm_auto);
    const Ref<KivTileData> self = this;
    CheckAutoOutPut();
    if (!self) return;
  }
  RefreshCDNormal();
}

}  // namespace KivFramework
