// The day's tile offers of the main shop's "local" page, and the picks they are made from: the orders the
// player is working on, the chains those orders need, rare elements, chains on the board and the automatic
// producers.
#include <algorithm>
#include <cmath>

#include "game/board/KivMergeMapData.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeList.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivJsonShop.h"
#include "game/data/KivJsonTask.h"
#include "game/data/KivWorkData.h"
#include "game/lib/utility/KivMathUtility.h"
#include "game/shop/KivShopLogic.h"
#include "game/shop/KivShopParam.h"
#include "game/task/KivTaskManager.h"

using namespace KivFramework;

namespace {

// A negative chain id marks an element without a chain. Callers must be ready for null, which an
// id missing from the table may give too.
const KivJsonMergeListMeta* ChainOf(int chainId) {
  return chainId < 0 ? nullptr : KivJsonMergeList::DictTile().Find(chainId);
}

// The element at a position drawn in [lo, hi) of a chain, clamped to its last element.
int DrawInChain(const KivJsonMergeListMeta& chain, int lo, int hi) {
  if (chain.items.empty()) return 0;
  int at = KivMathUtility::Rand(lo, hi);
  // A range that reaches past the chain is logged and clamped: with 4 items and a draw of 5, the
  // answer is the item at position 3.
  if (at >= static_cast<int>(chain.items.size())) {
    Hux::Error(fmt::format("当前任务链最大为{0},min:{1},max:{2}", chain.items.size(), lo, hi));
    at = static_cast<int>(chain.items.size()) - 1;
  }
  return chain.items[std::max(at, 0)];
}

// Zero bought and price 0; the zero price makes KivShopElement::Init draw a discount when the
// offer is first shown.
std::string Entry(int id) {
  return std::to_string(id) + "_0_0";
}

}  // namespace

// ---- The record.

std::vector<std::string> KivShopLogic::Element() {
  if (element.empty()) InitElement();
  elementList = Split(element, ":");
  return elementList;
}

void KivShopLogic::InitElement() {
  KivWorkData* work = KivWorkData::Instance();
  const std::string stored = work->GetD(KivWorkData::WD_SHOP_ELEMENT);
  const std::vector<std::string> fields = Split(stored, ":");
  // A stored record is kept only if it has all nine fields, the stamp and eight entries, and its
  // stamp is from today. Anything else is replaced by a new one.
  if (!stored.empty() && fields.size() == kElementEntries + 1 && IsToday(fields[0])) {
    element = stored;
    elementList = fields;
    return;
  }
  // A new day's offers start the paid refreshes again.
  work->DelD(KivWorkData::WD_SHOP_ELEMENT_COUNT);
  ResetElement();
}

void KivShopLogic::ResetElement() {
  // The order of the chain matters: SortTask points nowtasklist at the orders, TaskTopThree copies
  // up to three from it, and TopThreeAnimMax draws one of these to set max, which the picks below
  // start from. Rarity relies on nowtasklist as well.
  SortTask().TaskTopThree().TopThreeAnimMax();
  elementList = Split(std::to_string(KivDateTools::GetCurtm()) + ":0:0:0:0:0:0:0:0", ":");
  std::array<int, kElementOffers> ids{};
  // The upper bound of a draw is exclusive, hence the + 1 that lets the position eleOnemax itself
  // come up.
  ids[0] = GetLvlProp(max, KivShopParam::eleOnemin, KivShopParam::eleOnemax + 1);
  ids[1] = Rarity();
  ids[2] = KivGameTools::IntParse(GetForm(max, KivShopParam::eleThreemin, KivShopParam::eleThreemax + 1));
  ids[3] = DealEleFour();
  ids[4] = KivGameTools::IntParse(
      GetForm(KivJsonMergeTile::GetAuto(), KivShopParam::eleFivemin, KivShopParam::eleFivemax + 1));
  // With three orders in topthree this second draw takes a different one than the first, so the
  // sixth offer can come from another order than the first and third.
  TopThreeAnimMax();
  ids[5] = GetLvlProp(max, KivShopParam::eleSixmax, KivShopParam::eleSixmax + 1);
  for (int i = 0; i < kElementOffers; ++i) {
    // A pick without a table row is replaced by a low element of a board chain. That may be 0 as
    // well, which stores the entry "0_0_0".
    if (ids[i] == 0 || KivJsonMergeTile::GetDataFromId(ids[i]) == nullptr) ids[i] = LowBoardElement();
    elementList[i + 1] = Entry(ids[i]);
  }
  for (int i = kElementOffers + 1; i <= kElementEntries; ++i) elementList[i] = "0_0_0";
  WdElement();
}

void KivShopLogic::RefrshElement(int n, const std::function<void()>& done) {
  // Calls ResetElement directly, since InitElement would keep a valid record of today and clears
  // the refresh count when it makes a new one.
  ResetElement();
  KivWorkData::Instance()->SetD(KivWorkData::WD_SHOP_ELEMENT_COUNT, std::to_string(n + 1));
  if (done) done();
}

int KivShopLogic::BuyElement(int index) {
  if (elementList.empty()) Element();
  if (index < 1 || index >= static_cast<int>(elementList.size())) return 0;
  std::vector<std::string> entry = Split(elementList[index], "_");
  entry.resize(3, "0");
  // An entry "12_1_30" becomes "12_2_30" and the method answers 2; the price in the third field is
  // kept.
  entry[1] = std::to_string(KivGameTools::IntParse(entry[1]) + 1);
  elementList[index] = Join(entry, "_");
  WdElement();
  return KivGameTools::IntParse(entry[1]);
}

void KivShopLogic::BuyElementPrice(int index, int price) {
  if (elementList.empty()) Element();
  if (index < 1 || index >= static_cast<int>(elementList.size())) return;
  std::vector<std::string> entry = Split(elementList[index], "_");
  entry.resize(3, "0");
  entry[2] = std::to_string(price);
  elementList[index] = Join(entry, "_");
  WdElement();
}

void KivShopLogic::WdElement() {
  // elementList is the working copy and `element` the joined text. Element splits the text again,
  // so a change made to the list alone would be lost; hence each change to the list ends here.
  element = Join(elementList, ":");
  KivWorkData::Instance()->SetD(KivWorkData::WD_SHOP_ELEMENT, element);
}

int KivShopLogic::ElementRefreshCount() const {
  return KivGameTools::IntParse(KivWorkData::Instance()->GetD(KivWorkData::WD_SHOP_ELEMENT_COUNT));
}

int KivShopLogic::GetProb() {
  const int r = KivMathUtility::Rand(0, 100);
  // The entries of eleProb are upper bounds, not single weights, and must ascend. With bounds 20,
  // 50 and 100, a draw of 35 passes the first and takes the second discount. eleDiscount needs at
  // least as many entries, and its last one serves a draw above all bounds.
  for (std::size_t i = 0; i < KivShopParam::eleProb.size(); ++i)
    if (r < KivShopParam::eleProb[i]) return KivShopParam::eleDiscount[i];
  return KivShopParam::eleDiscount.back();
}

int KivShopLogic::DiscountPrice(int old, int discount) {
  // The result is cut, not rounded: 99 at 30 percent off is 69.3 and sells for 69, and 1 at 50
  // percent off would be 0 and is lifted to 1.
  const float price = static_cast<float>(old) + static_cast<float>(old * discount) * -0.01f;
  return std::max(1, static_cast<int>(std::trunc(price)));
}

int KivShopLogic::RefreshPrice(int n) {
  // Each refresh costs 5 more than the one before, up to 100: from a start of 10, the price after
  // three refreshes is 25.
  return std::min(5 * n + KivShopParam::eleRefrshInitExp, 100);
}

// ---- The order-based pick.

KivShopLogic& KivShopLogic::SortTask() {
  // This is the task manager's own list, not a copy, so the sort reorders it there too, highest id
  // first.
  nowtasklist = &KivTaskManager::Instance()->NowTaskIDList();
  std::ranges::sort(*nowtasklist, std::greater<>());
  return *this;
}

KivShopLogic& KivShopLogic::TaskTopThree() {
  topthree.clear();
  if (nowtasklist == nullptr) return *this;
  for (std::size_t i = 0; i < nowtasklist->size() && i < 3; ++i) topthree.push_back((*nowtasklist)[i]);
  return *this;
}

int KivShopLogic::TopThreeAnimMax() {
  // Draws come without replacement, except that the last order is never removed. From orders 30,
  // 20 and 10 a first call may take 20 and a second 30 or 10; after that one is left and max
  // stays. A single order is drawn only while max is still 0.
  if (topthree.size() == 1 && max != 0) return max;
  if (topthree.empty()) return max;
  const int at = KivMathUtility::Rand(0, static_cast<int>(topthree.size()));
  const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(topthree[at]);
  // Removed before the row is checked, so an order without a row does not come up again while
  // others are left.
  if (topthree.size() > 1) topthree.erase(topthree.begin() + at);
  if (order == nullptr) return max;
  // An order is represented by the largest element id it needs, whatever the count.
  int largest = 0;
  for (const auto& [need, count] : order->aim) largest = std::max(largest, need);
  max = largest;
  return max;
}

// The id only selects the chain, so the result may lie below or above it. An unknown id, a missing
// chain and an empty one all give 0, which ResetElement takes as "no pick".
int KivShopLogic::GetLvlProp(int id, int lo, int hi) {
  const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(id);
  if (row == nullptr) return 0;
  const KivJsonMergeListMeta* chain = ChainOf(row->mergeList);
  return chain != nullptr ? DrawInChain(*chain, lo, hi) : 0;
}

std::string KivShopLogic::GetForm(int id, int lo, int hi) {
  const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(id);
  if (row == nullptr) {
    Hux::Log(fmt::format("没有找到{0}相关的meta", id));
    return "0";
  }
  const KivJsonMergeListMeta* chain = ChainOf(row->mergeList);
  // Follows two links: if element 105 lies in a chain whose form is element 201, the draw is made
  // in the chain of 201. A break at either link gives "0".
  const KivJsonMergeTileMeta* form =
      chain != nullptr ? KivJsonMergeTile::GetDataFromId(chain->form) : nullptr;
  const KivJsonMergeListMeta* formChain = form != nullptr ? ChainOf(form->mergeList) : nullptr;
  return formChain != nullptr ? std::to_string(DrawInChain(*formChain, lo, hi)) : "0";
}

int KivShopLogic::Rarity() {
  std::vector<int> rare;
  if (nowtasklist != nullptr) {
    // A rare element needed by several orders is added once for each, which makes it more likely
    // to be drawn. The whole element table is the pool only if the orders need no rare one.
    for (int id : *nowtasklist) {
      const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id);
      if (order == nullptr) continue;
      for (const auto& [need, count] : order->aim) {
        const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(need);
        if (row != nullptr && row->rank >= KivShopParam::rarity) rare.push_back(need);
      }
    }
  }
  if (rare.empty()) {
    for (const KivJsonMergeTileMeta& row : KivJsonMergeTile::GetDic())
      if (row.rank >= KivShopParam::rarity) rare.push_back(row.id);
  }
  return rare.empty() ? 0 : rare[KivMathUtility::Rand(0, static_cast<int>(rare.size()))];
}

int KivShopLogic::DealEleFour() {
  const auto& index = KivMergeMapData::Instance()->dictTileIdCache;
  int lastWithoutChain = 0;
  for (const auto& [id, tiles] : index) {
    const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(id);
    if (row == nullptr) continue;
    if (row->mergeLv == -1) lastWithoutChain = id;
    if (row->mergeList < 0) continue;
    // mergelist is a member, so ids found by an earlier call stay in it; the search keeps them
    // unique, and the sort keeps them ascending for the tests below.
    std::vector<int>& seen = mergelist[row->mergeList];
    if (std::ranges::find(seen, id) == seen.end()) {
      seen.push_back(id);
      std::ranges::sort(seen);
    }
  }
  std::vector<int> a, b;
  for (const auto& [chain, seen] : mergelist) {
    // As the ids are unique and ascending, this holds only for three neighbours at the low end:
    // 11, 12, 13 gives 11, but 11, 12, 14 does not count. The next line takes chains of exactly
    // two neighbouring ids, which are used only if no chain has three.
    if (seen.size() > 2 && seen[2] == seen[0] + 2) a.push_back(seen[0]);
    if (seen.size() == 2 && seen[1] == seen[0] + 1) b.push_back(seen[0]);
  }
  const std::vector<int>& pool = !a.empty() ? a : b;
  // Without a suitable chain, the last board element with mergeLv -1 is taken, or 0 if there is
  // none.
  if (pool.empty()) return lastWithoutChain;
  return pool[KivMathUtility::Rand(0, static_cast<int>(pool.size()))];
}

int KivShopLogic::GetMinTaskId() {
  std::vector<int>& orders = KivTaskManager::Instance()->NowTaskIDList();
  std::ranges::sort(orders, std::greater<>());
  if (orders.empty()) return 0;
  // Picks among the four highest orders and, unlike TopThreeAnimMax, leaves max and topthree
  // alone. The range 0 to 1 below then gives the first element of the needed element's chain.
  const int at = KivMathUtility::Rand(0, static_cast<int>(std::min<std::size_t>(orders.size(), 4)));
  const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(orders[at]);
  if (order == nullptr) return 0;
  int largest = 0;
  for (const auto& [need, count] : order->aim) largest = std::max(largest, need);
  return GetLvlProp(largest, 0, 1);
}

int KivShopLogic::LowBoardElement() {
  std::vector<int> lows;
  for (const auto& [id, tiles] : KivMergeMapData::Instance()->dictTileIdCache) {
    if (tiles.empty()) continue;
    const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(id);
    if (row == nullptr || row->type != "normal") continue;
    const KivJsonMergeListMeta* chain = ChainOf(row->mergeList);
    if (chain == nullptr || chain->items.empty()) continue;
    const int low = chain->items.front();
    // A chain is listed once however many of its elements are on the board, so the chains are
    // equally likely.
    if (std::ranges::find(lows, low) == lows.end()) lows.push_back(low);
  }
  return lows.empty() ? 0 : lows[KivMathUtility::Rand(0, static_cast<int>(lows.size()))];
}

// ---- The best-choice tiers.

namespace {

constexpr const char* kBestGroup = "bestchioce";

int TierIndex(const std::vector<std::string>& tiers, const std::string& tier) {
  int at = -1;
  for (int i = 0; i < static_cast<int>(tiers.size()); ++i)
    if (tiers[i] == tier) at = i;  // the last one of that name
  // An unknown name gives -1, which the callers lift to 0, the first tier.
  return at;
}

}  // namespace

void KivShopLogic::InitBestChioce() {
  if (meta == nullptr) {
    meta = KivJsonShop::GetDataFromId(kBestGroup);
    sortbest.clear();
    if (meta != nullptr) {
      // Tiers are ordered by first appearance: rows typed a, a, b, b give the tiers a and b.
      // Finding tier k at row 2k relies on the table keeping two rows for each type.
      for (const ShopDataItem& row : meta->data)
        if (std::ranges::find(sortbest, row.type) == sortbest.end()) sortbest.push_back(row.type);
    }
  }
  bestchioce = KivWorkData::Instance()->GetD(KivWorkData::WD_SHOP_BESTCHIOCE);
  if (bestchioce.empty()) {
    // Without table rows no record is made, so bestchiocelist may stay empty and callers have to
    // check it.
    if (sortbest.empty() || meta == nullptr || meta->data.empty()) return Hux::Error("sorest is null");
    ResetBest(sortbest.front(), meta->data.front().time);
  } else {
    bestchiocelist = Split(bestchioce, ":");
    bestchiocelist.resize(5, "0");
  }
}

// Begins a tier with both packs unbought and stores it at once. The element is the first of the
// chain that a drawn order needs, or 0 if no order gives one.
void KivShopLogic::ResetBest(const std::string& tier, int duration) {
  SortTask().TaskTopThree().TopThreeAnimMax();
  bestchiocelist = {std::to_string(KivDateTools::Timestamp() + duration), tier, "0", "0",
                    std::to_string(GetLvlProp(max, 0, 1))};
  bestchioce = Join(bestchiocelist, ":");
  KivWorkData::Instance()->SetD(KivWorkData::WD_SHOP_BESTCHIOCE, bestchioce);
}

std::vector<std::string> KivShopLogic::BestChioce() {
  if (bestchiocelist.empty()) InitBestChioce();
  if (bestchiocelist.empty() || meta == nullptr) return bestchiocelist;
  const int tier = std::max(0, TierIndex(sortbest, bestchiocelist[1]));
  // The first row of a tier's pair carries its duration; a tier past the table lasts 0 seconds.
  const auto duration = [this](int k) {
    const std::size_t row = 2 * static_cast<std::size_t>(k);
    return row < meta->data.size() ? meta->data[row].time : 0;
  };
  bool changed = false;
  // An end time of "0" means the clock has not started, so the tier gets its full duration from
  // this read.
  if (bestchiocelist[0] == "0") {
    bestchiocelist[0] = std::to_string(KivDateTools::Timestamp() + duration(tier));
    changed = true;
  }
  // An element of "0" means that no order gave one when the tier began; later reads try again
  // until one does.
  if (bestchiocelist[4] == "0") {
    SortTask().TaskTopThree().TopThreeAnimMax();
    bestchiocelist[4] = std::to_string(GetLvlProp(max, 0, 1));
    changed = true;
  }
  if (changed) {
    bestchioce = Join(bestchiocelist, ":");
    KivWorkData::Instance()->SetD(KivWorkData::WD_SHOP_BESTCHIOCE, bestchioce);
  }
  if (KivGameTools::IntParse(bestchiocelist[0]) < KivDateTools::Timestamp()) {
    // A tier that runs out falls by one: tier 2 becomes tier 1, with the duration of row 2. The
    // first tier restarts itself.
    const int lower = std::max(0, tier - 1);
    ResetBest(sortbest[lower], duration(lower));
  }
  return bestchiocelist;
}

void KivShopLogic::SetBestChioce(int pack) {
  if (bestchiocelist.empty()) InitBestChioce();
  if (bestchiocelist.size() < 5 || (pack != 1 && pack != 2)) return;
  // Pack 1 is field 2 and pack 2 is field 3, after the end time and the tier.
  bestchiocelist[1 + pack] = "1";
  if (bestchiocelist[2] == "1" && bestchiocelist[3] == "1" && !sortbest.empty()) {
    // The rise stops at the top: with three tiers, buying both packs of tier 2 starts tier 2 again
    // with a new end time and cleared flags. ResetBest stores the record, so the write below is
    // skipped.
    const int higher = std::min(static_cast<int>(sortbest.size()) - 1,
                                std::max(0, TierIndex(sortbest, bestchiocelist[1])) + 1);
    const std::size_t row = 2 * static_cast<std::size_t>(higher);
    return ResetBest(sortbest[higher], meta != nullptr && row < meta->data.size() ? meta->data[row].time : 0);
  }
  bestchioce = Join(bestchiocelist, ":");
  KivWorkData::Instance()->SetD(KivWorkData::WD_SHOP_BESTCHIOCE, bestchioce);
}

const ShopDataItem* KivShopLogic::GetBestChioce(const std::string& product) {
  if (meta == nullptr) InitBestChioce();
  if (meta == nullptr) return nullptr;
  for (const ShopDataItem& row : meta->data)
    if (row.gpid == product) return &row;
  return nullptr;
}
