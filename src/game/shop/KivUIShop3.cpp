/*
 * Fills the rows of the mini shop from KivShopParam::shop3data and carries out their purchases,
 * videos and free grants. A row splits its text into sp and rewrites the button and icon fields
 * there to follow the day counters in KivShopLogic; the dialog's data keeps the unchanged text for
 * setting the row up again. Taps arrive in Buy, Pay or Ads. For tile rows these lead to Grant,
 * which gives the award and advances the counter, and RefrshBtn redraws the row from that counter.
 * The heart row goes through DBuyHeart instead and reacts to its answer.
 */
#include "game/shop/KivUIShop3.h"

#include "game/common/KivDateTools.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivMain.h"
#include "game/sdks/KivADManager.h"
#include "game/sdks/KivSdkIns.h"
#include "game/shop/KivShopLogic.h"
#include "game/shop/KivShopParam.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIShop3);
REGISTER_COMPONENT(KivShop3);

void KivUIShop3::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("layout", layout);
}

void KivUIShop3::InitEvent() {
  KivDialog::InitEvent();
  // A mini shop left open across midnight shows the new day's rows.
  KivEvent::On<KivEventOnTime>(this, [this] {
    // NewDay comes first, as Reset reads the KivShopLogic counters again to pick each button.
    KivShopLogic::Instance()->NewDay();
    for (std::size_t i = 0; i < data.size(); ++i) {
      Node* row = layout->Find(std::to_string(i));
      if (KivShop3* shop = row != nullptr ? row->GetComponent<KivShop3>() : nullptr)
        shop->Reset(data[i], static_cast<int>(i));
    }
  });
}

void KivUIShop3::OnShowed() {
  KivDialog::OnShowed();
  Show();
}

void KivUIShop3::Show() {
  data.assign(KivShopParam::shop3data.begin(), KivShopParam::shop3data.end());
  for (std::size_t i = 0; i < data.size(); ++i) {
    Node* row = layout->Require(std::to_string(i));
    if (KivShop3* shop = row != nullptr ? row->GetComponent<KivShop3>() : nullptr)
      shop->Init(data[i], static_cast<int>(i));
  }
  Start(TellTutorial());
}

Routine KivUIShop3::TellTutorial() {
  co_await Seconds(kTutorialDelay);
  KivShopLogic::OpenNext();
}

void KivUIShop3::OnClosed() {
  if (KivMain* main = KivMain::Instance()) main->ShowAll(true);
}

void KivShop3::Describe(Fields& fields) {
  fields.Optional("icon", icon);
}

// The handlers are attached once, apart from Init, which runs again on every Reset; RefrshBtn
// decides which button is visible.
void KivShop3::OnCreate() {
  KivUITools::SetButton<KivButton>(GetNode(), "btn_buy", Bind([this](KivButtonEvent e) { Buy(e); }));
  KivUITools::SetButton<KivButton>(GetNode(), "btn_pay", Bind([this](KivButtonEvent e) { Pay(e); }));
  KivUITools::SetButton<KivButton>(GetNode(), "btn_ad", Bind([this](KivButtonEvent e) { Ads(e); }));
}

void KivShop3::Init(const std::string& str, int index) {
  idx = index;
  sp = Split(str, ":");
  // A text with fewer than four fields, or a tile without data, leaves meta null, which Reset,
  // RefrshBtn, Pay and Ads test before they go on.
  meta = sp.size() >= 4 ? KivJsonMergeTile::GetDataFromId(KivGameTools::IntParse(sp[0])) : nullptr;
  if (meta == nullptr) return;
  KivGameTools::ShowMergeList(GetNode(), sp[0], 1);
  if (icon) KivUITools::Imgs(meta->res_id, icon, kIconSize);
  RefrshBtn();
}

void KivShop3::Reset(const std::string& str, int index) {
  // Must run while sp still names the button on screen: Init puts the text's own button back into
  // sp[1], and a btn_pay shown since then could no longer be found to hide.
  if (meta != nullptr) ShowState(false);
  conIdx = 0;
  Init(str, index);
}

// With sp[1] buy and sp[2] gold, this switches btn_buy/gold and btn_buy.
void KivShop3::ShowState(bool show) {
  KivGameTools::Sh(GetNode(), "btn_" + sp[1] + "/" + sp[2], show);
  KivGameTools::Sh(GetNode(), "btn_" + sp[1], show);
}

void KivShop3::RefrshBtn() {
  if (meta == nullptr) return;
  // Hides the present button before sp changes; ShowState(true) further down shows the one picked
  // in between.
  ShowState(false);
  KivShopLogic* logic = KivShopLogic::Instance();
  const std::string type = Type();
  if (type == "0") {
    // n is an index into buyHeart, so -1 must be caught before the lookup.
    const int n = logic->GetDBuyH();
    if (n == -1) {
      sp[1] = "gray";
    } else {
      count = KivShopParam::buyHeart[n];
      KivGameTools::Text(GetNode(), "btn_buy/num", "x" + std::to_string(count));
    }
  } else if (type == "1") {
    count = logic->GetCount(4);
    // Above level 2 the row is free while GetHaveMh is empty; Ads then skips the video.
    if (KivUserLogic::Instance()->GetLevel() > 2) free = logic->GetHaveMh().empty();
    if (count > 0) sp[1] = "gray";
  } else if (type == "2") {
    // Count 0 keeps the button from the row's text, 1 offers the tile for payment and 2 or more
    // grays it. These writes to sp are not undone here, so going back to count 0 takes a Reset.
    count = logic->GetCount(2);
    logic->SetPiggyState(count);
    if (count == 1) {
      sp[1] = "pay";
      KivGameTools::Text(GetNode(), "btn_pay/num", fmt::format("$ {0}", kPiggyPrice));
    } else if (count >= 2) {
      sp[1] = "gray";
    }
  } else if (type == "3") {
    count = logic->GetCount(3);
    logic->SetGoldState(count);
    if (count == 1) {
      sp[1] = "buy";
      sp[2] = "gold";
    } else if (count >= 2) {
      sp[1] = "gray";
    }
  }
  // Built once, with one piece of the tile; the empty test keeps later refreshes from adding it
  // again. Rows whose tile type is heart get no list.
  if (awdlist.empty() && meta->type != "heart") awdlist.emplace_back(sp[0], 1);
  ShowState(true);
  KivGameTools::Sh(GetNode(), "btn_" + sp[1] + "/icon", !free);
}

void KivShop3::Execute(const std::function<void()>& func_dbh, const std::function<void()>& func_manghe,
                       const std::function<void()>& func_piggy, const std::function<void()>& func_gbh) const {
  const std::string type = Type();
  const std::function<void()>* action = type == "0"   ? &func_dbh
                                        : type == "1" ? &func_manghe
                                        : type == "2" ? &func_piggy
                                        : type == "3" ? &func_gbh
                                                      : nullptr;
  if (action != nullptr && *action) (*action)();
}

void KivShop3::Buy(KivButtonEvent /*event*/) {
  // Further taps are dropped while conIdx is above 0. The heart branch clears it when the player
  // is short or when the last icon arrives; the piggy and gold branches leave it to Reset.
  if (++conIdx > 1) return;
  Execute(
      [this] {
        KivShopLogic::Instance()->DBuyHeart("shop3", Bind([this](int answer) {
                                              if (answer == KivShopLogic::kHeartShort) {
                                                conIdx = 0;
                                                return;
                                              }
                                              RefrshBtn();
                                              const Vec3 from = icon ? icon->GetNode()->WorldPosition()
                                                                     : GetNode()->WorldPosition();
                                              KivFly()
                                                  .SetInit(KivTopBarIconType::Heart, from, kHeartIcons, 0)
                                                  .SetFunc(Bind([this](bool last) {
                                                    if (last) conIdx = 0;
                                                  }))
                                                  .Fly();
                                            }));
      },
      {}, [this] { Fly("buy_11001_success"); }, [this] { Fly("buy_13001_success"); });
}

void KivShop3::Pay(KivButtonEvent /*event*/) {
  if (meta == nullptr) return;
  // The tile and the row's state follow the purchase even when the mini shop has closed by then.
  const KivAwardMap awd = awdlist;
  const int type = KivGameTools::IntParse(Type());
  KivShopLogic::Purchase(
      gpid, true, [awd, type] { Grant(type, awd, "pay_piggy_success", false); }, {}, "",
      Bind([this](bool success) {
        if (!success) return;
        if (icon) KivFly().FlyBottomCenter(icon->GetNode(), false, 1, true);
        // Redraws from the counter that Grant advances in the first callback.
        RefrshBtn();
      }));
}

void KivShop3::Ads(KivButtonEvent /*event*/) {
  if (meta == nullptr) return;
  if (free) return Fly("free");
  const std::string type = Type();
  const int placement = type == "1" ? kAdBlindBox : type == "3" ? kAdGold : kAdPiggy;
  KivADManager* ads = KivADManager::Instance();
  const std::vector<int> saved = ads->GetSaveIdData(placement);
  const KivJsonAdMeta* row = ads->GetAd(placement);
  if (row == nullptr) return;
  // Views so far; saved data with fewer than three entries counts as 0.
  const int count = saved.size() > 2 ? saved[2] : 0;
  ads->WatchAd(placement,
               Bind([this, count, maxCount = row->maxCount, why = row->eventType](const KivADResult& result) {
                 // A placement with no views a day needs no video; any other refusal is told, and grants
                 // nothing.
                 const bool noVideo = result.code == KivADState::cannot_count && maxCount == 0;
                 if (result.code != KivADState::can && !noVideo) return TellAdRefusal(result);
                 // A count of 0 is not below a maxCount of 0, so the no-video case passes on to
                 // the grant without a watched video.
                 if (!result.watchSuccess && count < maxCount)
                   return KivDialogOpenMSG("aderror").OpenWarringDialog();
                 // The award waits for the last view: with maxCount 2, a count of 0 grants nothing
                 // yet and a count of 1 grants.
                 if (count + 1 >= maxCount) Fly(why);
               }));
}

void KivShop3::TellAdRefusal(const KivADResult& result) {
  switch (result.code) {
    case KivADState::cannot_lev:
      return KivDialogOpenMSG("ad.locked", {std::to_string(result.adData ? result.adData->openLev : 0)})
          .OpenWarringDialog();
    case KivADState::cannot_count:
      return KivDialogOpenMSG("ad.none_today").OpenWarringDialog();
    case KivADState::cannot_cd:
      return KivDialogOpenMSG("ad.wait", {KivDateTools::TM_Format(result.cd, true, "", false)})
          .OpenWarringDialog();
    default:
      return KivDialogOpenMSG("ad.unavailable").OpenWarringDialog();
  }
}

void KivShop3::Grant(int type, const KivAwardMap& awd, const std::string& why, bool free) {
  KivUserLogic::Instance()->Award(awd, why);
  KivShopLogic* logic = KivShopLogic::Instance();
  // A free turn is recorded through SetHaveMh alone, without the purchase counter of its type.
  if (free) {
    logic->SetHaveMh();
    return;
  }
  if (type == 1) logic->SetBuyMangeHe();
  if (type == 2) logic->SetBuyPiggy();
  if (type == 3) logic->SetGBuyH();
}

void KivShop3::Fly(const std::string& why) {
  // Grant needs free as it was at the tap: cleared any earlier, a free turn would be booked as a
  // purchase.
  Grant(KivGameTools::IntParse(Type()), awdlist, why, free);
  if (icon) KivFly().FlyBottomCenter(icon->GetNode(), false, 1, true);
  if (free) free = false;
  RefrshBtn();
}

void KivShop3::SetFree() {
  KivShopLogic::Instance()->SetHaveMh();
  RefrshBtn();
}

// Advances the same counters as Grant but gives no award; a row of type 0 is only redrawn.
void KivShop3::Refrsh() {
  const std::string type = Type();
  KivShopLogic* logic = KivShopLogic::Instance();
  if (type == "1") logic->SetBuyMangeHe();
  if (type == "2") logic->SetBuyPiggy();
  if (type == "3") logic->SetGBuyH();
  RefrshBtn();
}

}  // namespace KivFramework
