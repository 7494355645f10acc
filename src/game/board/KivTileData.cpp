/*
 * Turns table rows and saved records into live tile state, then changes that state through merges,
 * taps and unlocks. Each change of element runs through SetMeta, which copies the table's limits
 * and countdown lengths into the tile. A tap must pass its checks before a charge is spent and the
 * callback runs. The output choice and the record share clickTimes, which counts toward the
 * guaranteed product, and tapped, which tells a used tile from a fresh one. Cells, the element
 * index and saving belong to the board, so many changes here call back into it.
 */
#include "game/board/KivTileData.h"

#include <algorithm>
#include <cmath>

#include "game/board/KivMergeMapData.h"
#include "game/common/Hux.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeList.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

namespace {

constexpr char kTipNoCharges[] = "unClickCount";
constexpr char kTipFullBoard[] = "full_board";
constexpr char kTipChestCounting[] = "hasBoxInCD";
constexpr char kShopNoHearts[] = "unHeart";
constexpr float kUnlimitedTapGap = 0.5F;  // seconds between producer taps while hearts are unlimited
// The "normol" spelling is what the tap question compares with, so it is never true for table rows.
constexpr char kTypeNormol[] = "normol";

KivMergeMapData& Board() {
  return *KivMergeMapData::Instance();
}

}  // namespace

KivTileData::KivTileData(int id) : id(id) {
  bubbleCD = KivGameCommon::Instance()->GetBubbleCD();
  SetMeta();
}

KivTileData::KivTileData(int id, int col, int row, State state) : id(id), state(state), col(col), row(row) {
  bubbleCD = KivGameCommon::Instance()->GetBubbleCD();
  SetMeta();
}

KivTileData::KivTileData(const KivDataStruct& record) {
  bubbleCD = KivGameCommon::Instance()->GetBubbleCD();
  Init(record);
}

KivTileData::KivTileData(int col, int row, const KivDataStruct& record) : col(col), row(row) {
  bubbleCD = KivGameCommon::Instance()->GetBubbleCD();
  Init(record);
}

void KivTileData::Init(const KivDataStruct& record) {
  id = record.Id;
  // Must come before the charges are set, because an untapped tile takes maxNum from the table
  // row.
  SetMeta();
  pass_tm = record.time;
  clickTimes = std::max(record.clickCount, 0);
  // A tile that was never tapped has its full charges, whatever the record says. A pity field below 0 is a
  // tapped tile whose counter is back at 0.
  tapped = record.clickCount != 0;
  clickableNum = tapped ? record.clickableNum : maxNum;
  clickableNumAuto = record.autoableNum;
  pass_tm_auto = record.timeAuto;
  state = record.state;
}

void KivTileData::SetMeta() {
  meta = KivJsonMergeTile::GetDataFromId(id);
  productMAXTimes = 0;
  // For an unknown element the remaining fields keep their previous values, so code that reads
  // meta must allow for null.
  if (meta == nullptr) return;
  outPutType = static_cast<OutPutType>(meta->outputType);
  maxNum = meta->maxCount;
  defNum = meta->maxCount;
  type = meta->type;
  cd = meta->cd;
  defNumAuto = meta->defCountAuto;
  cdAuto = meta->cdAuto;
  maxNumAuto = meta->autoMaxCount;
  boxUnlockCd = meta->boxUnlockCd;
  ratio = meta->ratio;
  if (clickTimes == 0) clickableNum = defNum;
  // The limit for the guaranteed product is the sum of the other outputs' weights. The product
  // number counts from 1: weights 70, 20, 10 with product 3 give 90.
  if (meta->product != 0) {
    for (std::size_t i = 0; i < ratio.size(); ++i) {
      if (static_cast<int>(i) + 1 != meta->product) productMAXTimes += ratio[i];
    }
  }
}

// ---- State changes.

void KivTileData::Merge() {
  // Has to run before Merge2, which sets the state to Normal and would hide that the tile was
  // sealed.
  if (state == State::Seal && tile) tile->RemoveSeal();
  Merge2();
  if (tile) tile->Merge();
  Board().CheckFinish(id);
  KivEventFinishTask{};
}

// Rebuilds the tile as the next element, with full charges and fresh countdowns. It does not test
// mergeId, so the caller must know that the tile can merge.
void KivTileData::Merge2() {
  if (meta == nullptr) return;
  id = meta->mergeId;
  SetMeta();
  state = State::Normal;
  clickTimes = 0;
  tapped = false;
  clickableNum = maxNum;
  clickableNumAuto = maxNumAuto;
  remaining_tm = cd;
  pass_tm = 0;
  remaining_tm_auto = cdAuto;
}

void KivTileData::ChangeTile(int tileId) {
  KivMergeMapData& board = Board();
  const int old = id;
  // The index is keyed by element id, so the tile leaves it while id is still the old one and
  // joins again after id has changed.
  board.RemoveTileCache(this, "ChangeTile");
  board.RemoveTileTaskTips(old);
  KivEventRemoveTile{old, false};
  id = tileId;
  SetMeta();
  const bool needed = board.IsInTaskNeed(tileId);
  if (tile) tile->ShowTaskTips(needed);
  board.AddInTileCache(this);
  if (needed) board.AddTileTaskTips(tileId);
  KivEventAddNewTile{tileId, false};
  board.SaveBoardData();
  if (tile) tile->ChangeTile();
}

void KivTileData::SetBubble() {
  state = State::Bubble;
  // A bubble borrows the automatic countdown for its life, so remaining_tm_auto means something
  // else while the state is Bubble.
  remaining_tm_auto = bubbleCD;
}

void KivTileData::UnBubble() {
  // Set before ChangeTile, which saves the board; the save then records a normal tile.
  state = State::Normal;
  if (tile) tile->UnBubble();
  ChangeTile(kBubbleEnd);
}

// A broken box is only sealed; Merge is what brings it to Normal.
void KivTileData::BreakBox() {
  state = State::Seal;
  if (tile) tile->BreakBox();
}

void KivTileData::DestoryTile() {
  KivMergeMapData& board = Board();
  // Does nothing for a tile that is not the one on its cell, such as a tile in the bag whose col
  // and row point at another tile.
  if (board.Get(col, row) != this) return;
  if (KivBoardScreen* screen = board.Screen()) screen->MoveToPool(col, row);
  board.DelTile(col, row, true, true);  // destroys this tile
  board.SaveBoardData();
}

// ---- Taps.

void KivTileData::SubClickabelNum(const std::function<void(int before)>& callback) {
  KivMergeMapData& board = Board();
  if (clickableNum <= 0) {
    if (maxNum == 0) return;
    KivEventSound{Sound::kProducerEmpty};
    KivDialogOpenMSG(kTipNoCharges).OpenWarringDialog();
    return;
  }
  if (board.MapIsFull()) {
    KivDialogOpenMSG(kTipFullBoard).OpenWarringDialog();
    return;
  }
  KivUserLogic* logic = KivUserLogic::Instance();
  // While hearts are unlimited, a tap that comes too soon after the last is dropped without a
  // message.
  if (logic->IsInuUnlimitedHeartState()) {
    if (KivBoardScreen* screen = board.Screen()) {
      if (screen->UnheartWaitTime() < kUnlimitedTapGap) return;
      screen->RestWaitTIme();
    }
  }
  // The heart is taken last, so a tap refused for lack of charges or space costs none.
  if (!logic->SubHeart(1)) {
    board.OpenShop(kShopNoHearts);
    return;
  }
  if (!callback) return;
  const int before = clickableNum;
  --clickableNum;
  tapped = true;
  callback(before);
}

void KivTileData::SubBoxClickabelNum(const std::function<void(int left)>& callback) {
  // A chest with nothing left in it gives nothing.
  if (clickableNum <= 0) return;
  KivMergeMapData& board = Board();
  if (board.MapIsFull()) return;
  // Only -1 means opened. A tap on a chest that is still locked spends no charge: it starts the
  // countdown, or warns if another chest is already counting.
  if (boxUnlockCd > 0 && remaining_tm != -1) {
    if (board.IshaveBoxInCD()) {
      KivDialogOpenMSG(kTipChestCounting).OpenWarringDialog();
    } else if (tile) {
      tile->StartBoxCD();
    } else {
      StartBoxCD();
    }
    return;
  }
  --clickableNum;
  tapped = true;
  if (callback) callback(clickableNum);
}

// Without a guaranteed product the counter stays at 1 and merely shows that the tile was tapped.
// With one it counts up and stops at INT32_MAX rather than overflow.
void KivTileData::AddClickTimes(bool reset) {
  if (reset) {
    clickTimes = 0;
  } else if (meta != nullptr && meta->product != 0) {
    clickTimes = clickTimes < INT32_MAX ? clickTimes + 1 : clickTimes;
  } else {
    clickTimes = 1;
  }
}

// The board keeps the count by element id, so all tiles of one element move through the same fixed
// list together.
bool KivTileData::IsFixOut() const {
  return meta != nullptr && !meta->fixedTile.empty() &&
         Board().GetFixOutTimes(id) < static_cast<int>(meta->fixedTile.size());
}

bool KivTileData::IsTriggerProduct() const {
  // The limit itself does not trigger yet: with a limit of 90 the counter must reach 91, and the
  // tap after that gives the product.
  return productMAXTimes > 0 && clickTimes >= 0 && clickTimes > productMAXTimes;
}

// Subtracts the weights from a roll until it reaches 0 or less. With weights 70, 20, 10 a roll of
// 75 leaves 5, then -15, so index 1 is chosen. The index is capped in case there are more weights
// than outputs.
int KivTileData::PickWeighted(const std::vector<outputTile>& outputs) {
  int sum = 0;
  for (int weight : ratio) sum += std::max(weight, 0);
  int r = static_cast<int>(KivGameTools::GetRandom(0, sum + 1));
  for (std::size_t i = 0; i < ratio.size(); ++i) {
    r -= std::max(ratio[i], 0);
    if (r <= 0) return std::min(static_cast<int>(i), static_cast<int>(outputs.size()) - 1);
  }
  return static_cast<int>(outputs.size()) - 1;
}

// The sources of a tap output are tried in order: a single entry, the fixed list, the guaranteed
// product, the weights, then an even draw. Automatic outputs use the even draw over their own
// list.
outputTile KivTileData::GetOutputID(bool isClick) {
  if (meta == nullptr) return {};
  const std::vector<outputTile>& list = isClick ? meta->outputItem : meta->autoOutputItem;
  if (list.empty()) {
    Hux::Error(fmt::format("element {} has no output", id));
    return {};
  }
  outputTile answer;
  if (!isClick) {
    answer = list[static_cast<int>(KivGameTools::GetRandom(0, static_cast<int>(list.size())))];
  } else if (list.size() == 1) {
    answer = list[0];
    AddClickTimes(false);
  } else if (IsFixOut()) {
    const int count = Board().GetFixOutTimes(id);
    answer = meta->fixedTile[count];
    Board().AddFixOutTimes(id);
    Hux::Log("固定产出");
    // Fixed outputs do not add up toward the guarantee; the counter is held at 1.
    clickTimes = 1;
  } else if (IsTriggerProduct() && meta->product <= static_cast<int>(list.size())) {
    clickTimes = 0;
    answer = list[meta->product - 1];
  } else if (!ratio.empty()) {
    answer = list[PickWeighted(list)];
    AddClickTimes(false);
  } else {
    answer = list[static_cast<int>(KivGameTools::GetRandom(0, static_cast<int>(list.size())))];
    AddClickTimes(false);
  }
  // The guaranteed element may also come out by chance, and then the count starts again.
  if (productMAXTimes > 0 && meta->product != 0 && static_cast<int>(list.size()) >= meta->product &&
      answer.id == list[meta->product - 1].id) {
    clickTimes = 0;
  }
  return answer;
}

// ---- Questions.

bool KivTileData::IsClickCanProduct() const {
  return clickableNum > 0 && state == State::Normal && type != kTypeBox;
}

bool KivTileData::IsBoxCanProduct() const {
  return type == kTypeBox && state == State::Normal && (boxUnlockCd == 0 || remaining_tm == -1);
}

bool KivTileData::IsCanProduct() const {
  return (cd != 0 && IsClickCanProduct()) || (cdAuto != 0 && clickableNumAuto > 0 && state == State::Normal);
}

int KivTileData::GetReamingTime() const {
  if (boxUnlockCd != 0) return remaining_tm;
  if (cd != 0) return remaining_tm;
  if (cdAuto != 0) return remaining_tm_auto;
  return 0;
}

bool KivTileData::IsCanClick() const {
  if (type == kTypeNormol) return meta != nullptr && meta->maxCount > 0;
  return IsCanMerge();
}

bool KivTileData::IsFactoryList() const {
  if (meta == nullptr) return false;
  const auto* chain = KivJsonMergeList::GetDic().Find(meta->mergeList);
  return chain != nullptr && chain->factory != 0;
}

// Elements of a factory chain depend on the player's level: below 6 they cannot be sold, from 6 to
// 11 only while they have nothing to produce, and from 12 on always.
bool KivTileData::IsCanSell() const {
  if (meta == nullptr || (meta->type != kTypeNormal && meta->type != kTypeBox)) return false;
  if (state != State::Normal || meta->sellPrice == 0) return false;
  if (!IsFactoryList()) return true;
  const int level = KivUserLogic::Instance()->GetLevel();
  if (level < 6) return false;
  if (level >= 12) return true;
  return !IsCanProduct();
}

int KivTileData::GetSpeedUpPrice() const {
  // A box counts down its opening; otherwise the automatic countdown goes before the tapped one.
  const bool box = meta != nullptr && meta->type == kTypeBox;
  int seconds = 0;
  if (!box && cdAuto != 0) {
    seconds = remaining_tm_auto;
  } else if (box || cd != 0) {
    seconds = remaining_tm;
  } else {
    return 1;
  }
  const int perDiamond = meta != nullptr ? meta->speedUpPrice : 0;
  if (perDiamond <= 0) return 1;  // a table fault: never free, never divided by zero
  if (seconds <= 0) return 0;
  // Rounds up: at 60 seconds per diamond, 120 seconds cost 2 and 125 cost 3.
  return seconds / perDiamond + (seconds % perDiamond != 0 ? 1 : 0);
}

std::string KivTileData::GetTileName() const {
  return KivGameTools::GetTileName(id, meta != nullptr && meta->mergeLv >= 0);
}

std::string KivTileData::GetTileInfo() const {
  if (!IsCanMerge()) return KivGameTools::I18ns("info.max");
  return KivGameTools::I18ns("info." + meta->info, {IsCanClick() ? KivGameTools::I18ns("info.0") : ""});
}

// ---- The record.

int KivTileData::GetPassTime() {
  // For a chest this also encodes the special values of remaining_tm. With an unlock time of 600,
  // not started (0) gives 600, running with 400 left gives 200, and done (-1) gives 601. CatchUp
  // and SetBagCD decode exactly these cases, so all three must change together.
  pass_tm = (boxUnlockCd != 0 ? boxUnlockCd : cd) - remaining_tm;
  return pass_tm;
}

int KivTileData::GetAutoPassTime() {
  if (state == State::Bubble) {
    pass_tm_auto = bubbleCD - remaining_tm_auto;
    return pass_tm_auto;
  }
  if (state == State::Normal && cdAuto != 0) {
    pass_tm_auto = cdAuto - remaining_tm_auto;
    return pass_tm_auto;
  }
  return 0;
}

std::string KivTileData::ToRecord() {
  const int passTime = GetPassTime();
  const int autoPassTime = GetAutoPassTime();
  // Init reads 0 as never tapped and would restore full charges, so a tapped tile whose counter is
  // 0 is written as -1.
  const int pity = clickTimes == 0 && tapped ? kTappedAtZero : clickTimes;
  return fmt::format("{}:{}:{}:{}:{}:{}:{}", id, static_cast<int>(state), pity, passTime, clickableNum,
                     autoPassTime, clickableNumAuto);
}

}  // namespace KivFramework
