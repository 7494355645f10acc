// The shop's rules over the shipped tables: day records, heart packs, where a shortage leads, the surprise
// window, stuck purchases, and purchase answers that come after their screen has closed.
#include <gmock/gmock.h>

#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdkIns.h"
#include "game/shop/KivShopLogic.h"
#include "game/shop/KivUIShop3.h"
#include "game/shop/KivUIShopSur.h"
#include "game/shop/KivUIStuckOrder.h"
#include "game/ui/KivUIAwd.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

constexpr int kNow = 1'800'000'000;  // 2027-01-15 08:00 UTC
constexpr int kDay = 86400;

// Runs the shop rules against a store folder of its own under a fixed clock. The constructor only
// prepares the store and the tables; a test calls Start itself, so it can first write the records
// that the game should find.
class ShopLogicTest : public GameTest {
 protected:
  ShopLogicTest() {
    Store::Open(folder.Path() / "data");
    Clock::Simulate(kNow);
    LoadTables();
    // Gives the player a known id before Start signs in, so a record written under "P" beforehand
    // belongs to that player.
    Store::SetString("gp_openId", "P");
  }

  // Starts the player; `android` puts a store that waits for the test's answers behind the adapter.
  void Start(bool android = false) {
    // The native class, the platform and the flag have to be in place before Init, as purchases
    // otherwise succeed without waiting for an answer.
    if (android) {
      NativeBridge::Register("JGooglePlay", store);
      Platform::Facts().id = PlatformId::Android;
      Hux::Flags().isAndroid = true;
    }
    KivSdkIns::Init("gp", [] { KivSdkIns::Auth({}); });
    KivUserData::Instance()->ReadUserDataFromLc();
    MakeInterface();
    Frames();
  }

  static KivUserLogic* User() { return KivUserLogic::Instance(); }
  static KivShopLogic* Shop() { return KivShopLogic::Instance(); }

  // The dialogs open now, by template name.
  static std::vector<std::string> Open() {
    std::vector<std::string> names;
    for (const Ref<KivDialog>& dialog : KivUIManger::Instance()->dialogList) {
      // Skips empty entries and dialogs that are already closed but still in the list.
      if (dialog && !dialog->IsClosed() && dialog->dialogParam)
        names.push_back(dialog->dialogParam->dialogName);
    }
    return names;
  }
  template <class T>
  static T* Find() {
    for (const Ref<KivDialog>& dialog : KivUIManger::Instance()->dialogList) {
      // A closed dialog is not found even while the list still holds it, so a null result means
      // that none of this type is open.
      if (auto* found = dynamic_cast<T*>(dialog.Get()); found != nullptr && !found->IsClosed()) return found;
    }
    return nullptr;
  }
  void StoreAnswers(const std::string& rest) {
    // The text starts with the key of the waiting callback, as in "payed,0,G-1". The frames after
    // it give a dialog opened by the answer time to appear.
    KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret," + rest);
    Frames(2);
  }

  // The store behind the adapter, which answers only when the test says so.
  std::shared_ptr<NativeRecorder> store = std::make_shared<NativeRecorder>();
};

TEST_F(ShopLogicTest, ADayRecordRestartsOnALaterDateAndIsPaddedOnTheSameDay) {
  // An hour before 08:00 UTC is 07:00 on the same date, so this record still counts as today's.
  const std::string today = std::to_string(kNow - 3600);
  const std::string yesterday = std::to_string(kNow - kDay);
  const std::string now = std::to_string(kNow);
  struct Case {
    std::string stored, expected;
  } cases[] = {
      {"", now + ":0:0:0"},
      {yesterday + ":7:2:2", now + ":0:0:0"},
      {today + ":3:1", today + ":3:1:0"},
      {today + ":3:1:2:9", today + ":3:1:2:9"},
  };
  // On the same day the stored time stays and missing counters are filled with 0: ":3:1" becomes
  // ":3:1:0". A counter beyond the three asked for, such as the 9, is kept.
  for (const Case& c : cases) EXPECT_EQ(KivShopLogic::DayRecord(c.stored, 3, kNow), c.expected) << c.stored;

  KivLocalDB::SetPID("P");
  KivLocalDB::JSave(KivLocalDB::BUY_HEART, yesterday + ":7:2:2");
  Start();
  EXPECT_EQ(Shop()->GetDBuyH(), 0);  // the record is read when the rules are first used
  EXPECT_EQ(KivLocalDB::JRead(KivLocalDB::BUY_HEART), now + ":0:0:0");
  EXPECT_EQ(Shop()->GetCount(9), 1);  // past the record
}

TEST_F(ShopLogicTest, HeartPacksCostMoreThroughTheDayAndStopAtSeven) {
  Start();
  // Exactly the price of all seven packs: 10 + 20 + 20 + 30 + 30 + 30 + 50 = 190.
  User()->SetD("diamond", 190);
  std::vector<int> prices;
  std::vector<int> answers;
  // GetDBuyH counts the packs bought today and turns to -1 after the seventh, which ends the loop.
  while (Shop()->GetDBuyH() != -1) {
    const int before = User()->Diamond();
    Shop()->DBuyHeart("shop3", [&](int answer) { answers.push_back(answer); });
    prices.push_back(before - User()->Diamond());
  }
  EXPECT_THAT(prices, testing::ElementsAre(10, 20, 20, 30, 30, 30, 50));
  EXPECT_THAT(answers, testing::Each(KivShopLogic::kHeartBought));
  EXPECT_THAT(KivLocalDB::JRead(KivLocalDB::BUY_HEART), testing::EndsWith(":7:0:0"));
}

TEST_F(ShopLogicTest, AHeartPackIsRefusedWhenShortAndNeitherChargedNorCountedWhileHeartsAreUnlimited) {
  Start();
  // Sets the count of packs bought today to 3, so the next one costs 30 and 25 diamonds are too
  // few.
  Shop()->Refrsh(1, 3);
  Shop()->GetDBuyH();
  User()->SetD("diamond", 25);
  int answer = -1;
  Shop()->DBuyHeart("shop3", [&](int a) { answer = a; });
  EXPECT_EQ(answer, KivShopLogic::kHeartShort);
  EXPECT_EQ(User()->Diamond(), 25);

  User()->SetD("diamond", 100);
  User()->UnlimitedHeart(30);
  // Reset so that the check below cannot pass on the answer of the first attempt.
  answer = -1;
  Shop()->DBuyHeart("shop3", [&](int a) { answer = a; });
  // Unlimited hearts give the same answer as a lack of diamonds, although 100 would pay for the
  // pack. A caller cannot tell the two cases apart by this value.
  EXPECT_EQ(answer, KivShopLogic::kHeartShort);
  EXPECT_EQ(User()->Diamond(), 100);
  EXPECT_EQ(Shop()->GetDBuyH(), 3);
}

TEST_F(ShopLogicTest, AShortageLeadsToTheMiniShopTheMainShopOrATip) {
  Start();
  struct Case {
    const char* key;
    int level;
    int piggy;  // the piggy row's state as the mini shop last showed it
    std::vector<std::string> opened;
    bool toGold;
  } cases[] = {
      {"ungold", 2, 0, {"dialog_shop_3"}, false},  // before the mini shop has shown its rows
      {"unHeart", 2, 0, {"dialog_shop_3"}, false},
      {"", 2, 0, {}, false},
      {"unDiamond", 5, 0, {"dialog_shop"}, true},
      {"ungold", 5, 2, {"dialog_shop"}, false},  // the welcome pack is not bought yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The level decides the shop: at 2 a shortage leads to the mini shop, at 5 to the main one. An
    // empty key opens no dialog at all.
    User()->SetD("lev", c.level);
    Shop()->SetPiggyState(c.piggy);
    KivShopLogic::OpenShop(c.key, false, nullptr);
    Frames(3);
    EXPECT_EQ(Open(), c.opened);
    // Only the main shop's parameters have togold, so the cases that open the mini shop or nothing
    // skip this check.
    if (auto* shop = Find<KivDialog>(); shop != nullptr && shop->Param<KivDialogOpenNewShop>() != nullptr) {
      EXPECT_EQ(shop->Param<KivDialogOpenNewShop>()->togold, c.toGold);
    }
    // Closes what this case opened, so that it does not show up in the next case's list.
    for (const Ref<KivDialog>& dialog : KivUIManger::Instance()->dialogList) {
      if (dialog) dialog->CloseDialog();
    }
    Wait(1);
  }
}

TEST_F(ShopLogicTest, TheSurpriseWindowOpensAtLevelSevenAndReturnsAfterTwoQuietWeeks) {
  Start();
  KivWorkData* work = KivWorkData::Instance();
  User()->SetD("lev", 6);
  Shop()->GetSurprised();
  EXPECT_EQ(work->GetD(KivWorkData::WD_SURPRISED), "");

  User()->SetD("lev", 7);
  Shop()->GetSurprised();
  // The record is the end of the window and its state: two days, 172800 seconds, from now, and 0
  // for not bought.
  EXPECT_EQ(work->GetD(KivWorkData::WD_SURPRISED), std::to_string(kNow + 172800) + ":0");
  EXPECT_EQ(KivLocalDB::JRead(KivLocalDB::PAYDAY), std::to_string(kNow));
  EXPECT_EQ(Shop()->GetSurprisedTime(), 172800);

  Shop()->SetSurprised(1);
  // Ten days are fewer than fourteen, so the bought window, state 1, stays as it is.
  KivLocalDB::JSave(KivLocalDB::PAYDAY, std::to_string(kNow - 10 * kDay));
  Shop()->GetSurprised();
  EXPECT_EQ(work->GetD(KivWorkData::WD_SURPRISED), std::to_string(kNow + 172800) + ":1");
  KivLocalDB::JSave(KivLocalDB::PAYDAY, std::to_string(kNow - 15 * kDay));
  Shop()->GetSurprised();
  // After fifteen days the offer returns with state 0, but this window lasts only two hours, 7200
  // seconds.
  EXPECT_EQ(work->GetD(KivWorkData::WD_SURPRISED), std::to_string(kNow + 7200) + ":0");

  // A window that ended while the game was closed has expired, and no new one comes before two quiet weeks.
  work->SetD(KivWorkData::WD_SURPRISED, std::to_string(kNow - 60) + ":0");
  KivLocalDB::JSave(KivLocalDB::PAYDAY, std::to_string(kNow - 2 * kDay));
  Shop()->GetSurprised();
  // Expiry changes only the state, to -1; the old end time stays in the record.
  EXPECT_EQ(work->GetD(KivWorkData::WD_SURPRISED), std::to_string(kNow - 60) + ":-1");
}

TEST_F(ShopLogicTest, AStuckListIsSummedInOrderAndOnlyANumericZeroRepairs) {
  Start();
  using testing::ElementsAre;
  using testing::Pair;
  // The leading 0 is the answer code, not a product, and the trailing comma adds nothing. The same
  // product twice is summed: 100 + 100 = 200.
  EXPECT_THAT(KivUIStuckOrder::Sum("0,diamond_12,diamond_12,"), ElementsAre(Pair("diamond", 200)));
  EXPECT_THAT(
      KivUIStuckOrder::Sum("0,newbie,homebag"),
      ElementsAre(Pair("10405", 350), Pair("10205", 300), Pair("3001", 3), Pair("2001", 5), Pair("1", 1)));
  // This product has no awards of its own; they come from the record saved under "pay_" and its
  // name, and without that record the sum is empty.
  EXPECT_THAT(KivUIStuckOrder::Sum("0,best_d_1"), testing::IsEmpty());
  // The text is read in pairs, gold 40 and then 4 with 2. The last field, 1101, has no count and
  // is left out.
  KivLocalDB::JSave("pay_best_d_1", "gold:40:4:2:1101");
  EXPECT_THAT(KivUIStuckOrder::Sum("0,best_d_1"), ElementsAre(Pair("gold", 40), Pair("4", 2)));
  EXPECT_THAT(KivUIStuckOrder::Sum("0"), testing::IsEmpty());

  // Only the first field decides, and it must be a number equal to 0. Text such as "ok" and an
  // empty field must not pass as zero, or a garbled answer would grant the purchases.
  const std::pair<const char*, bool> answers[] = {{"0,", true},       {"0,ok", true}, {"3,Declined", false},
                                                  {"ok,fine", false}, {",", false},   {"", false}};
  for (const auto& [answer, repaired] : answers)
    EXPECT_EQ(KivUIStuckOrder::Repaired(answer), repaired) << answer;
}

TEST_F(ShopLogicTest, AGarbledRepairAnswerGrantsNothingAndAGoodOneGrantsOnceWithTheMarks) {
  Start(true);
  const auto repair = [&](const std::string& answer) {
    KivDialogOpenUIStuckOrder("0,newbie,diamond_12,").OpenPopDialog();
    Frames(3);
    // A failed ASSERT_NE leaves only this lambda; the test body goes on after it.
    ASSERT_NE(Find<KivUIStuckOrder>(), nullptr);
    Find<KivUIStuckOrder>()->CloseDialog();
    Frames(2);
    StoreAnswers("repairOrdered," + answer);
  };
  repair("ok,");
  EXPECT_THAT(Open(), testing::Not(testing::Contains("dialog_awd")));
  // NewBie stays true while the welcome pack has not been granted; the good answer below turns it
  // false.
  EXPECT_TRUE(Shop()->NewBie());
  Wait(1);
  repair("0,done");
  ASSERT_NE(Find<KivUIAwd>(), nullptr);
  EXPECT_EQ(Find<KivUIAwd>()->Param<KivDialogOpenAwd>()->why, "order");
  EXPECT_THAT(Find<KivUIAwd>()->Param<KivDialogOpenAwd>()->residlist,
              testing::Contains(testing::Pair("diamond", 100)));
  EXPECT_FALSE(Shop()->NewBie());
}

TEST_F(ShopLogicTest, ASurprisePurchaseAnsweredAfterItsDialogClosedIsStillMarkedAndRewarded) {
  Start(true);
  User()->SetD("lev", 7);
  // Opens the window, which the purchase later marks as bought by changing its state from 0 to 1.
  Shop()->GetSurprised();
  KivDialogOpenShopSur().OpenPopDialog();
  Frames(3);
  KivUIShopSur* dialog = Find<KivUIShopSur>();
  ASSERT_NE(dialog, nullptr);
  dialog->Buy(KivButtonEvent::Click);
  // The dialog goes while the purchase still waits at the store, so marking and reward cannot
  // depend on the dialog being there.
  dialog->CloseDialog();
  Wait(1);
  EXPECT_EQ(Find<KivUIShopSur>(), nullptr);
  StoreAnswers("payed,0,G-1");
  EXPECT_THAT(KivWorkData::Instance()->GetD(KivWorkData::WD_SURPRISED), testing::EndsWith(":1"));
  ASSERT_NE(Find<KivUIAwd>(), nullptr);
  EXPECT_EQ(Find<KivUIAwd>()->Param<KivDialogOpenAwd>()->why, "surprise");
  EXPECT_THAT(Find<KivUIAwd>()->Param<KivDialogOpenAwd>()->residlist,
              testing::Contains(testing::Pair("unheart", 30)));
}

TEST_F(ShopLogicTest, ASurpriseDialogOpenedAfterItsWindowEndedExpiresTheOfferAndStillSellsIt) {
  Start();
  User()->SetD("lev", 7);
  Shop()->GetSurprised();
  // This is the very second at which the window ends, and it already counts as over.
  Clock::Simulate(kNow + 172800);
  std::vector<bool> shown;
  // Registered before the dialog opens, because opening it is what hides the icon; the list must
  // hold exactly one false.
  KivEvent::On<KivEventChangeIcon>(this,
                                   [&](const KivEventChangeIcon& e) { shown.push_back(e.param.isShow); });
  KivDialogOpenShopSur().OpenPopDialog();
  Frames(3);
  KivEvent::Off(this);
  KivUIShopSur* dialog = Find<KivUIShopSur>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_EQ(KivWorkData::Instance()->GetD(KivWorkData::WD_SURPRISED), std::to_string(kNow + 172800) + ":-1");
  // The four awards are still filled in, so the expired offer can be bought from this dialog.
  EXPECT_EQ(dialog->awdlist.size(), 4u);
}

TEST_F(ShopLogicTest, APiggyPurchaseAnsweredAfterTheMiniShopClosedStillGrantsAndAdvancesTheRow) {
  Start(true);
  Shop()->Refrsh(2, 1);  // the video has been watched: the row sells the piggy bank
  KivDialogOpenShop3().OpenPopDialog();
  Frames(3);
  KivUIShop3* dialog = Find<KivUIShop3>();
  ASSERT_NE(dialog, nullptr);
  KivShop3* row = dialog->layout->Find("1")->GetComponent<KivShop3>();
  EXPECT_TRUE(row->GetNode()->Find("btn_pay")->IsActiveSelf());
  row->Pay(KivButtonEvent::Click);
  dialog->CloseDialog();
  Wait(1);
  StoreAnswers("payed,0,G-2");
  // The row moves from state 1 to 2 when the answer comes, although its dialog is gone.
  EXPECT_EQ(Shop()->GetPiggy(), 2);
}

}  // namespace
}  // namespace KivFramework
