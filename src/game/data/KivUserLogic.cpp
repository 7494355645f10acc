/*
 * Runs the economy on the player record, changing currencies, hearts, experience and level and
 * raising events for the displays. Add and Sub write the record with SetD, which marks the field
 * for the periodic save, and then call Set, which queues it for Savev2; the heart methods use SetD
 * alone. Amounts live in the record, while info_ is read for the save counter. Hearts regenerate
 * on demand: HEART_ credits the time passed since heart_tm, so even reading them through GetHeart
 * can write the record.
 */
#include "game/data/KivUserLogic.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/data/KivJsonLevel.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/data/Saturate.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/net/KivNetData.h"
#include "game/lib/utility/KivToolsUtility.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

KivUserLogic* KivUserLogic::Instance() {
  static ProcessLocal<KivUserLogic> instance;
  return &*instance;
}

void KivUserLogic::Init() {
  KivUserData* record = KivUserData::Instance();
  // A level marks a returning player. Setting "order" also queues it, and with an empty queue
  // NSave advances it at once, so a loaded 7 becomes 8.
  if (!record->Get("lev").empty()) return Set("order", record->Get("order"));
  // A new player's. Only empty fields take them, so that they never cover values of a restored record.
  const std::pair<const char*, int> starting[] = {
      {"lev", 1},          {"exp", 0}, {"heart", kMaxHeart}, {"gold", kStartGold}, {"diamond", kStartDiamond},
      {"fish", kStartFish}};
  for (const auto& [name, value] : starting) {
    if (record->Get(name).empty()) SetD(name, value);
  }
  KivTDLog::LevelUp(1);
}

std::string KivUserLogic::GetD(const std::string& name) const {
  const std::string value = KivUserData::Instance()->Get(name);
  return value.empty() && name != KivUserData::NKname && KivUserData::IsField(name) ? "0" : value;
}

int KivUserLogic::GetInt(const std::string& name) const {
  return KivUserData::Instance()->GetInt(name);
}

std::string KivUserLogic::SetD(const std::string& name, const std::string& value) {
  KivUserData::Instance()->Save(name, value);
  return value;
}

int KivUserLogic::SetD(const std::string& name, int value) {
  SetD(name, std::to_string(value));
  return value;
}

std::string KivUserLogic::Geti(const std::string& name) const {
  return info_.contains(name) ? info_.at(name) : "0";
}

void KivUserLogic::Set(const std::string& name, const std::string& value) {
  _Set_(name, value);
  // The queued source reads the record, not info_, so the value must also go through SetD, as in
  // Add and Sub. Savev2 takes "order" from info_ instead.
  KivUserData::Instance()->NSave(name, KivUserData::kUserSource);
  if (name == "towlev" || name == "sex") ForceSave({{name, value}});
}

int KivUserLogic::InToBar(std::string_view key) {
  // The place in this list is the answer: "gold" gives 2, "lev" gives -1.
  constexpr std::string_view kTopBar[] = {"exp", "heart", "gold", "diamond", "fish"};
  const auto* found = std::ranges::find(kTopBar, key);
  return found == std::end(kTopBar) ? -1 : static_cast<int>(found - kTopBar);
}

int KivUserLogic::Add(const std::string& name, int amount) {
  // Written before the events, so a handler that reads the record sees the new value. The 64-bit
  // sum saturates instead of overflowing.
  const int value = SetD(name, Saturate(std::int64_t{GetInt(name)} + amount));
  KivEventTopbarChange{name, value, true};
  Set(name, std::to_string(value));
  if (name == "fish") KivEventGetOrSubFish{value, true};
  KivEventCheckConditionsEvent{name, std::to_string(value)};
  return value;
}

std::optional<int> KivUserLogic::Sub(const std::string& name, int amount) {
  const int value = Saturate(std::int64_t{GetInt(name)} - amount);
  // Left before any write; an exact payment passes, as 10 - 10 gives 0.
  if (value < 0) return std::nullopt;
  SetD(name, value);
  KivEventTopbarChange{name, value, false};
  Set(name, std::to_string(value));
  if (name == "fish") KivEventGetOrSubFish{value, false};
  return value;
}

void KivUserLogic::AddReward(const std::string& name, int amount, const std::string& reason) {
  // Add runs while the arguments are built, so the log gets the balance after the reward.
  KivTDLog::Reward(amount, std::to_string(Add(name, amount)), name + "_" + reason);
}

void KivUserLogic::AddGold(int amount, const std::string& reason) {
  AddReward("gold", amount, reason);
}

void KivUserLogic::AddDiamond(int amount, const std::string& reason) {
  AddReward("diamond", amount, reason);
}

void KivUserLogic::AddFish(int amount, const std::string& reason) {
  AddReward("fish", amount, reason);
}

void KivUserLogic::Award(const KivAwardMap& award, const std::string& reason) {
  // Entries apply in turn: once "unheart" has started unlimited hearts, a later "heart" adds
  // nothing, because AddHeart returns early. A key that is none of the names but a number is taken
  // as an element id.
  for (const auto& [key, count] : award) {
    if (key == "diamond" || key == "gold" || key == "fish") {
      AddReward(key, count, reason);
    } else if (key == "heart") {
      AddHeart(count);
    } else if (key == "exp") {
      Add(key, count);
    } else if (key == "unheart") {
      UnlimitedHeart(count);
    } else if (const std::optional<int> element = ParseInt(key)) {
      KivEventGetTile{*element, count};
    } else {
      Hux::Error("unknown award key: " + key);
    }
  }
}

int KivUserLogic::GetLevel() const {
  return std::max(GetInt("lev"), 1);
}

int KivUserLogic::MaxLevel() const {
  // Counts rows, so it equals the top level when the table runs from 1 without gaps.
  return static_cast<int>(KivJsonLevel::GetDic().size());
}

int KivUserLogic::GetMaxExp(int level) const {
  const KivJsonLevelMeta* row = KivJsonLevel::GetDataFromId(level);
  return row != nullptr ? row->exp : -1;
}

bool KivUserLogic::IsExpFull() const {
  const int needed = GetMaxExp(GetLevel());
  // The top level is never full, and the -1 of a level without a row fails needed >= 0.
  return GetLevel() < MaxLevel() && needed >= 0 && GetExp() >= needed;
}

void KivUserLogic::ExpUp(int amount) {
  SetD("exp", Saturate(std::int64_t{GetExp()} + amount));
}

bool KivUserLogic::LevelUp() {
  if (!IsExpFull()) return false;
  KivTDLog::LevelUp(GetLevel());
  // Must come before the level rises, or GetMaxExp would read the next level's row. The surplus
  // stays: 130 with 100 needed leaves 30, and a further level takes another call.
  const int exp = Sub("exp", GetMaxExp(GetLevel())).value_or(0);
  const int level = Add("lev", 1);
  // Sub and Add have sent these already; this time both new values are in the record.
  KivEventTopbarChange{"exp", exp, false};
  KivEventTopbarChange{"lev", level, true};
  return true;
}

// Credits whole periods and carries the remainder. With 40 hearts, heart_tm 1000 and now 1250, 250
// seconds have passed: 2 hearts make 42, the 10 seconds left over move heart_tm to 1240, and
// sup_sum_tm becomes 110. Hearts at or above the limit are returned unchanged, so an excess from
// awards is kept.
int KivUserLogic::HEART_() {
  const int hearts = GetInt("heart");
  if (hearts >= kMaxHeart) return hearts;
  const int now = KivToolsUtility::GetCurTime();
  if (GetInt("heart_tm") == 0) SetD("heart_tm", now);
  std::int64_t passed = std::int64_t{now} - GetInt("heart_tm");
  const std::int64_t gained = passed / kSecondsPerHeart;
  if (gained > 0 && hearts + gained >= kMaxHeart) {
    FullHeart();
    return SetD("heart", kMaxHeart);
  }
  if (gained > 0) {
    passed %= kSecondsPerHeart;
    SetD("heart_tm", Saturate(now - passed));
    SetD("heart", Saturate(hearts + gained));
  }
  SetD("sup_sum_tm", Saturate(kSecondsPerHeart - passed));
  return GetInt("heart");
}

HeartStruct KivUserLogic::GetHeart() {
  // Braces evaluate left to right, so HEART_ has renewed sup_sum_tm before it is read.
  return {HEART_(), GetInt("sup_sum_tm")};
}

void KivUserLogic::AnnounceHearts(bool added) {
  const HeartStruct hearts = GetHeart();
  KivEventTopbarChange{"heart", hearts.heart, hearts.sup_sum_tm, added};
}

void KivUserLogic::AddHeart(int count) {
  if (IsInuUnlimitedHeartState()) return;
  // Not capped at kMaxHeart: 95 and 20 give 115.
  SetD("heart", Saturate(std::int64_t{GetInt("heart")} + count));
  AnnounceHearts(true);
}

bool KivUserLogic::SubHeart(int count) {
  if (IsInuUnlimitedHeartState()) return true;
  const int hearts = HEART_();
  if (hearts < count) return false;
  SetD("heart", Saturate(std::int64_t{hearts} - count));
  // HEART_ starts no period at full hearts, so spending from there starts it now.
  if (GetInt("heart_tm") == 0) SetD("heart_tm", KivToolsUtility::GetCurTime());
  AnnounceHearts(false);
  return true;
}

void KivUserLogic::FullHeart() {
  // 0 means that no period has begun; HEART_ and SubHeart start one when they find it.
  SetD("heart_tm", 0);
  SetD("sup_sum_tm", 0);
}

void KivUserLogic::UnlimitedHeart(int minutes) {
  if (minutes < 0) return;
  // Remaining time is kept: with now at 4000, an end at 5000 is extended from 5000, but one at
  // 3000 from 4000.
  const int base = std::max(KivDateTools::Timestamp(), GetInt("unlimited_heart_tm"));
  SetD("unlimited_heart_tm", Saturate(base + std::int64_t{minutes} * KivDateTools::kSecondsPerMinute));
  AnnounceHearts(false);
}

bool KivUserLogic::IsInuUnlimitedHeartState() const {
  // The end second still counts, although GetUnlimitedSuptm already gives 0 then.
  return GetInt("unlimited_heart_tm") >= KivDateTools::Timestamp();
}

int KivUserLogic::GetUnlimitedSuptm() const {
  return std::max(Saturate(std::int64_t{GetInt("unlimited_heart_tm")} - KivDateTools::Timestamp()), 0);
}

bool KivUserLogic::IsFullHeart() const {
  return IsInuUnlimitedHeartState() && GetInt("heart") >= kMaxHeart;
}

void KivUserLogic::Buy(int gold, int diamonds, const std::string& reason, int itemNumber,
                       const std::function<void(int code)>& callback) {
  const auto spend = [&](const std::string& name, int amount, int refusal) {
    if (amount <= 0) return;
    const std::optional<int> left = Sub(name, amount);
    // Can run twice, for gold and then diamonds, and not at all when neither price is above 0.
    if (callback) callback(left ? kBought : refusal);
    if (left) KivTDLog::Purchase(name + "_" + reason, amount, std::to_string(*left), std::max(itemNumber, 1));
  };
  spend("gold", gold, kShortOfGold);
  spend("diamond", diamonds, kShortOfDiamonds);
}

void KivUserLogic::Pay(const std::string& product, std::function<void(bool success)> callback) {
  KivTDLog::Event("pay_" + product, "count:1");
  KivSdkIns::Pay(product, Bind([this, product, callback = std::move(callback)](const KivSDKPay& purchase) {
                   if (purchase.success) {
                     PayDeliverGoods(purchase, product);
                     KivLocalDB::JSave(KivLocalDB::PAYDAY, std::to_string(KivDateTools::Timestamp()));
                   }
                   if (callback) callback(purchase.success);
                   // Comes last so that one batch can hold what the delivery and the callback have
                   // queued. Hearts delivered by AddHeart are not queued: SetD leaves them to the
                   // periodic save.
                   KivUserData::Instance()->Savev2();
                 }));
}

void KivUserLogic::PayDeliverGoods(const KivSDKPay& purchase, const std::string& product) {
  const auto diamonds = std::ranges::find(purchase.item, "diamond", &KivAwardMap::value_type::first);
  KivTDLog::PayDone(purchase.orderId,
                    fmt::format("{}!{}!{}!{}!{}", purchase.sku, purchase.price,
                                diamonds == purchase.item.end() ? 0 : diamonds->second,
                                purchase.pf_orderId.empty() ? "0" : purchase.pf_orderId, GetLevel()));
  for (const auto& [key, count] : purchase.item) {
    if (key == "diamond" || key == "gold") AddReward(key, count, "PAY_" + product);
    if (key == "heart") AddHeart(count);
  }
}

void KivUserLogic::ForceSave(KivTextMap fields) {
  if (fields.empty()) {
    UpUdtToSvr(fields);
    fields["diamond"] = GetD("diamond");
  }
  // The answer is not looked at; fields written with SetD stay marked for the periodic save as
  // well.
  KivNetData("user/set").Put(fields).Send();
}

void KivUserLogic::UpUdtToSvr(KivTextMap& fields) const {
  fields["lev"] = std::to_string(GetLevel());
  fields["gold"] = GetD("gold");
}

}  // namespace KivFramework
