/*
 * Keeps the state of the shop's offers as short ":"-joined texts, in KivLocalDB for the mini shop
 * and in KivWorkData for the rest, and decides from them which shop a shortage opens. Instance
 * runs Init on first use, which reads the day records and subscribes to the day change and to the
 * board's shop requests. Changes go to the split list first, then to the joined text and the
 * store. The members d_buy_h_count, buy_p_count and g_buy_h_count are copies of record counters
 * that OpenShop tests, so the getters and setters refresh them along the way.
 */
#include "game/shop/KivShopLogic.h"

#include "game/board/KivMergeMapData.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/shop/KivShopParam.h"

using namespace KivFramework;

namespace {

constexpr const char* kSurpriseButton = "right/btn_surprised";
constexpr const char* kBagDialog = "dialog_bag";

// A missing field reads as empty text, so a short or empty record is never indexed past its end.
std::string Field(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : "";
}

void Tip(const std::string& key) {
  KivDialogOpenMSG(key).OpenWarringDialog();
}

}  // namespace

KivShopLogic* KivShopLogic::Instance() {
  struct Slot {
    KivShopLogic logic;
    bool ready = false;
  };
  static ProcessLocal<Slot> slot;
  // The flag is set before Init runs, so a call to Instance from inside Init gets this object
  // instead of starting Init again.
  if (!slot->ready) {
    slot->ready = true;
    slot->logic.Init();
  }
  return &slot->logic;
}

std::string KivShopLogic::DayRecord(const std::string& stored, int counters, int now) {
  std::vector<std::string> fields = Split(stored, ":");
  // With four counters, "S:2:1" stamped today becomes "S:2:1:0:0", while the same text from an
  // earlier day becomes the new stamp followed by four zeros. Empty text skips the date test and
  // starts fresh too.
  if (!stored.empty() && KivDateTools::IsToday(KivGameTools::IntParse(fields[0]))) {
    if (static_cast<int>(fields.size()) >= counters + 1) return stored;
    std::string padded = stored;
    for (auto n = fields.size(); n < static_cast<std::size_t>(counters) + 1; ++n) padded += ":0";
    return padded;
  }
  std::string fresh = std::to_string(now);
  for (int i = 0; i < counters; ++i) fresh += ":0";
  return fresh;
}

bool KivShopLogic::IsToday(const std::string& time) {
  return KivDateTools::IsToday(KivGameTools::IntParse(time));
}

void KivShopLogic::Init() {
  ReadDayRecords();
  // A game left open across midnight turns its day records then, as the share does.
  KivEvent::On<KivEventOnTime>(this, [this] { NewDay(); });

  // The board model asks for a shop whenever the player runs short on it; the bag's shortage of gold opens
  // the mini shop over the bag, which it hides meanwhile.
  KivMergeMapData::Instance()->SetShop(this, [](const std::string& reason) {
    KivDialog* bag = nullptr;
    if (KivUIManger* ui = KivUIManger::Instance()) {
      // The loop runs to the end, so of several open bags the last one in the list becomes the
      // parent; without one the parent stays null.
      for (const Ref<KivDialog>& dialog : ui->dialogList) {
        if (dialog && !dialog->IsClosed() && dialog->dialogParam &&
            dialog->dialogParam->dialogName == kBagDialog)
          bag = dialog;
      }
    }
    OpenShop(reason, false, bag);
  });
}

void KivShopLogic::NewDay() {
  ReadDayRecords();
  // The counts that the shortage router keeps from the mini shop's rows are yesterday's.
  d_buy_h_count = GetCount(1);
  buy_p_count = GetCount(2);
  g_buy_h_count = GetCount(3);
  // The tile offers, once made in this process, are made anew (or read, when another run made today's).
  if (!element.empty()) InitElement();
}

void KivShopLogic::ReadDayRecords() {
  const int now = KivDateTools::GetCurtm();
  const std::string stored = KivLocalDB::JRead(KivLocalDB::BUY_HEART);
  // The record has one counter per row of shop3data, so a shorter record of the same day is padded
  // to the table's size.
  buy_h = DayRecord(stored, static_cast<int>(KivShopParam::shop3data.size()), now);
  // Saving only a changed record lets NewDay be called repeatedly on one day without a write.
  if (buy_h != stored) KivLocalDB::JSave(KivLocalDB::BUY_HEART, buy_h);
  buy_heart_list = Split(buy_h, ":");

  KivWorkData* work = KivWorkData::Instance();
  const std::string bag = work->GetD(KivWorkData::WD_SHOP_HOMEBAG);
  homebag = DayRecord(bag, 1, now);
  // A player who never bought a home pack has no record to restart; the first purchase stores one.
  if (!bag.empty() && homebag != bag) work->SetD(KivWorkData::WD_SHOP_HOMEBAG, homebag);
  homebaglist = Split(homebag, ":");
}

void KivShopLogic::OpenShop(const std::string& key, bool toGold, KivDialog* parent) {
  KivShopLogic* logic = Instance();
  const auto mini = [parent] {
    KivDialogOpenShop3 request;
    request.SetParentDialog(parent, true);
    request.OpenPopDialog();
  };
  // The mini shop cases come before the level check below, so a low-level player short of gold or
  // hearts can still reach the mini shop.
  if (key == "ungold" && logic->buy_p_count < 2) return mini();
  // Hearts stay with the mini shop while either diamond packs are left today or the gold row was
  // used fewer than twice; both must be used up to go on to the main shop.
  if (key == "unHeart" &&
      (logic->d_buy_h_count < static_cast<int>(KivShopParam::buyHeart.size()) || logic->g_buy_h_count < 2))
    return mini();
  if (KivGameTools::IntParse(KivUserLogic::Instance()->GetD("lev")) < KivGameCommon::shoplv)
    return Tip("lvl3Open");
  if (!key.empty()) Tip(key);
  // The shortage overrides the caller's toGold: while the newbie pack is unbought, NewBie is true
  // and the shop does not open at the gold part.
  if (key == "ungold") toGold = !logic->NewBie();
  if (key == "unDiamond") toGold = true;
  KivDialogOpenNewShop(toGold).OpenDialog();
}

void KivShopLogic::OpenNext() {
  KivEventCheckListenEvent{"KivShopLogic", "OpenNext", "0"};
}

int KivShopLogic::GetCount(int index) {
  // Field 0 is the day stamp, so counters start at 1. A bad index answers 1, as if the row had
  // been used once, rather than 0.
  if (index < 1 || index >= static_cast<int>(buy_heart_list.size())) {
    Hux::Error("shop_heart_list is error");
    return 1;
  }
  return KivGameTools::IntParse(buy_heart_list[index]);
}

void KivShopLogic::Refrsh(int index, int value) {
  if (index < 1 || index >= static_cast<int>(buy_heart_list.size())) return;
  buy_heart_list[index] = std::to_string(value);
  buy_h = Join(buy_heart_list, ":");
  KivLocalDB::JSave(KivLocalDB::BUY_HEART, buy_h);
}

int KivShopLogic::GetDBuyH() {
  d_buy_h_count = GetCount(1);
  // With three prices, two packs bought answer 2 and three answer -1; d_buy_h_count keeps the real
  // count either way.
  return d_buy_h_count < static_cast<int>(KivShopParam::buyHeart.size()) ? d_buy_h_count : -1;
}

void KivShopLogic::DBuyHeart(const std::string& path, const std::function<void(int)>& func) {
  KivUserLogic* user = KivUserLogic::Instance();
  // The pack would add nothing while hearts are unlimited, so it is neither sold nor counted then.
  if (user->IsInuUnlimitedHeartState()) {
    Tip("shop.heart_unlimited");
    if (func) func(kHeartShort);
    return;
  }
  // The packs bought today pick the price, so the second pack costs buyHeart[1]; the clamp keeps a
  // count at the limit on the last price.
  const int index = std::clamp(d_buy_h_count, 0, static_cast<int>(KivShopParam::buyHeart.size()) - 1);
  const int price = KivShopParam::buyHeart[index];
  if (KivGameTools::IntParse(user->GetD("diamond")) - price < 0) {
    Tip("diamond_short");
    if (func) func(kHeartShort);
    return;
  }
  KivTDLog::Event("buy_Heart_" + path, "num:" + std::to_string(d_buy_h_count + 1));
  user->Sub("diamond", price);
  const int count = GetCount(1);
  d_buy_h_count = count + 1;
  Refrsh(1, count + 1);
  // The count is stored by now but the hearts are added after func returns, so a callback that
  // reads the heart total still sees the old one.
  if (func) func(kHeartBought);
  user->AddHeart(KivShopParam::kHeartsPerPack);
}

int KivShopLogic::GetPiggy() {
  buy_p_count = GetCount(2);
  return buy_p_count;
}

void KivShopLogic::SetBuyPiggy() {
  buy_p_count = GetCount(2) + 1;
  Refrsh(2, buy_p_count);
}

int KivShopLogic::GetGBuyH() {
  g_buy_h_count = GetCount(3);
  return g_buy_h_count;
}

void KivShopLogic::SetGBuyH() {
  g_buy_h_count = GetCount(3) + 1;
  Refrsh(3, g_buy_h_count);
}

void KivShopLogic::SetBuyMangeHe() {
  SetHaveMh();
  // Unlike the other counters this one is set to 1, not raised, and it falls back to 0 with the
  // new day, while the "mh" mark in the work data stays.
  Refrsh(4, 1);
}

std::string KivShopLogic::GetHaveMh() {
  // Empty text is a valid answer here, so a separate flag tells "not read yet" from "no mark".
  if (!mhRead) {
    mhRead = true;
    mh = KivWorkData::Instance()->GetD(KivWorkData::WD_MINSHOP_MH);
  }
  return mh;
}

std::string KivShopLogic::SetHaveMh() {
  if (GetHaveMh().empty()) {
    mh = "mh";
    KivWorkData::Instance()->SetD(KivWorkData::WD_MINSHOP_MH, mh);
  }
  return mh;
}

bool KivShopLogic::NewBie() {
  // "-1" stands for "not read yet", since empty text already means that the newbie pack was not
  // bought.
  if (newbie == "-1") newbie = KivWorkData::Instance()->GetD(KivWorkData::WD_SHOP_NEWBIE);
  return newbie.empty();
}

void KivShopLogic::SetNewbie() {
  newbie = "1";
  KivWorkData::Instance()->SetD(KivWorkData::WD_SHOP_NEWBIE, newbie);
}

int KivShopLogic::HomeBag() {
  const int n = KivGameTools::IntParse(Field(homebaglist, 1));
  return n < KivGameCommon::homebagcount ? n : -1;
}

void KivShopLogic::SetHomeBag() {
  // Raising the counter also stores the first record of a player who had none, as ReadDayRecords
  // keeps that one in memory.
  if (homebaglist.size() < 2) return;
  homebaglist[1] = std::to_string(KivGameTools::IntParse(homebaglist[1]) + 1);
  homebag = Join(homebaglist, ":");
  KivWorkData::Instance()->SetD(KivWorkData::WD_SHOP_HOMEBAG, homebag);
}

// The record is "end:state", with state 0 for a running window. The first call at the required
// level opens a window of 172800 seconds; a later call finds it running, bought or expired, and in
// the last two cases opens one of 7200 seconds once enough days have passed since PAYDAY. The side
// button appears only for a window with time left.
void KivShopLogic::GetSurprised() {
  if (KivUserLogic::Instance()->GetLevel() < KivGameCommon::shopsurpriselv) return;
  KivWorkData* work = KivWorkData::Instance();
  const int now = KivDateTools::Timestamp();
  if (work->GetD(KivWorkData::WD_SURPRISED).empty()) {
    KivLocalDB::JSave(KivLocalDB::PAYDAY, std::to_string(now));
    work->SetD(KivWorkData::WD_SURPRISED, std::to_string(now + kSurpriseFirstWindow) + ":0");
  }
  std::vector<std::string> record = Split(work->GetD(KivWorkData::WD_SURPRISED), ":");
  second = KivGameTools::IntParse(Field(record, 0));
  // A window that ended while the game was closed has expired, as if its countdown had run out.
  if (Field(record, 1) == "0" && second - now <= 0) {
    // SetSurprised writes `second` back, so it had to be parsed first. The record is read again so
    // that the next test sees -1 and may renew the offer in the same call.
    SetSurprised(-1);
    record = Split(work->GetD(KivWorkData::WD_SURPRISED), ":");
  }
  if (Field(record, 1) != "0") {
    const int payday = KivGameTools::IntParse(KivLocalDB::JRead(KivLocalDB::PAYDAY));
    // PAYDAY is also stamped whenever a window opens here, so the quiet days count from that
    // opening if nothing newer was stored.
    if (!KivDateTools::IntervalDay(payday, kSurpriseQuietDays)) return;
    KivLocalDB::JSave(KivLocalDB::PAYDAY, std::to_string(now));
    second = now + kSurpriseLaterWindow;
    work->SetD(KivWorkData::WD_SURPRISED, std::to_string(second) + ":0");
  }
  if (second - now <= 0) return;
  IconData icon;
  icon.isShow = true;
  icon.cd = second - now;
  icon.func = [] { Instance()->SetSurprised(-1); };
  KivEventChangeIcon{kSurpriseButton, icon};
}

int KivShopLogic::GetSurprisedTime() const {
  return second - KivDateTools::Timestamp();
}

void KivShopLogic::SetSurprised(int state) {
  // The end time is rewritten from `second`, which must therefore be loaded before this call, or
  // the stored end would be replaced by 0.
  KivWorkData::Instance()->SetD(KivWorkData::WD_SURPRISED,
                                std::to_string(second) + ":" + std::to_string(state));
}

void KivShopLogic::Purchase(const std::string& product, bool /*sendNow*/, std::function<void()> marks,
                            KivAwardMap rewards, std::string why, std::function<void(bool)> screen) {
  // The callback owns its copies of the marks, rewards and reason, because the caller may be gone
  // when the store answers.
  KivUserLogic::Instance()->Pay(product, [marks = std::move(marks), rewards = std::move(rewards),
                                          why = std::move(why), screen = std::move(screen)](bool success) {
    if (success) {
      // The marks run before the dialog and the screen, so a screen that refreshes in its callback
      // already reads the offer as bought.
      if (marks) marks();
      if (!rewards.empty()) KivDialogOpenAwd(rewards, why).OpenPopDialog();
    }
    if (screen) screen(success);
  });
}

void KivShopLogic::MarkDelivered(const std::string& product) {
  if (product == "newbie") SetNewbie();
  if (product == "surprise") {
    // A late delivery can arrive before GetSurprised has run in this process, so the end time is
    // fetched from the record for SetSurprised to keep.
    if (second == 0)
      second = KivGameTools::IntParse(
          Field(Split(KivWorkData::Instance()->GetD(KivWorkData::WD_SURPRISED), ":"), 0));
    SetSurprised(1);
  }
  // Counter 2 is lifted to 2 and never lowered. Once GetPiggy has copied it, OpenShop no longer
  // sends a gold shortage to the mini shop.
  if (product == "piggy" && GetCount(2) < 2) Refrsh(2, 2);
}
