/*
 * Opens the KivUIShop dialog for a signed-in player under a fixed clock and works its rows and
 * buttons. The stored BUY_HEART record, a time followed by counters, decides which purchase of the
 * day comes next and so the price on the heart row. A purchase takes the diamonds, advances the
 * first counter and starts a flight that must end before the row sells again. The shop rules keep
 * their own counters in the same record, so the tests also check that those survive.
 */
#include "game/shop/KivUIShop.h"

#include <gmock/gmock.h>

#include "game/common/KivDateTools.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

constexpr int kNow = 1800000000;

// A new player with the shipped tables and the interface of the main scene, where the legacy shop opens.
class KivUIShopTest : public GameTest {
 protected:
  KivUIShopTest() {
    // The clock is fixed first, because the tests compare the times written into records with
    // kNow.
    Clock::Simulate(kNow);
    SignIn();
    KivUserData::Instance()->ReadUserDataFromLc();
    LoadTables();
    KivUserData::Instance()->InitAllPlugin();
    MakeInterface({"ui/topbar", "ui/ui_manager"});
    Frames();
  }

  KivUIShop* Open() { return GameTest::Open<KivUIShop>(KivDialogOpenShop(true)); }
  static std::string Text(const Node* node, std::string_view path) { return node->Find<Label>(path)->Text(); }
  static std::string Record() { return KivLocalDB::JRead(KivLocalDB::BUY_HEART); }
  int Cards(const KivUIShop* shop) const {
    int cards = 0;
    // The heart row and the next-page node are children of lay_min too; only those with a
    // KivShopItem are counted.
    for (const Node* child : shop->lay_min->Children())
      cards += child->GetComponent<KivShopItem>() != nullptr;
    return cards;
  }

  KivUserLogic* user = KivUserLogic::Instance();
};

TEST_F(KivUIShopTest, OpensWithItsOwnTemplateAndSellsHeartsAtARisingPrice) {
  EXPECT_EQ(KivDialogOpenShop().dialogName, "dialog_uishop");
  // The shop rules' record of the day: its first counter, then the counters of the mini shop's rows.
  KivLocalDB::JSave(KivLocalDB::BUY_HEART, std::to_string(kNow) + ":1:4:2");
  user->SetD("diamond", 40);
  KivUIShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(KivUIShop::Instance, shop);
  EXPECT_EQ(Text(shop->top_bar[2], "text"), "40");
  KivShopHeart* heart = shop->heart_item;
  EXPECT_EQ(heart->GetNode()->Parent(), shop->lay_min.Get());
  // A first counter of 1 means the first purchase, at 5 diamonds; after it 40 becomes 35 and the
  // label shows the second price, 10.
  EXPECT_EQ(Text(heart->GetNode(), "btn_get/num"), "x5");
  EXPECT_EQ(Cards(shop), 4);
  EXPECT_EQ(shop->lay_min->Children().back(), shop->min_next.Get());

  const auto buy = [&] { heart->btn_get->GetComponent<KivButton>()->callFunc(KivButtonEvent::Click); };
  buy();
  buy();  // still flying: ignored
  EXPECT_EQ(user->GetD("diamond"), "35");
  EXPECT_EQ(Text(shop->top_bar[2], "text"), "35");
  EXPECT_EQ(Text(heart->GetNode(), "btn_get/num"), "x10");
  // Only the number of the next purchase moves; the rules' other fields stay.
  EXPECT_EQ(Record(), std::to_string(kNow) + ":2:4:2");
  // Lets the flight end; conIdx is then 0 again and the row can sell.
  Wait(3);
  EXPECT_EQ(heart->conIdx, 0);

  // Too few diamonds: a tip, and nothing is taken.
  user->SetD("diamond", 4);
  heart->Complete(KivButtonEvent::Click);
  EXPECT_EQ(user->GetD("diamond"), "4");
  EXPECT_EQ(Record(), std::to_string(kNow) + ":2:4:2");
  EXPECT_EQ(heart->conIdx, 0);

  // The sixth purchase of the day costs 30 and greys the row.
  user->SetD("diamond", 100);
  // Setting count skips purchases three to five, and Complete is called directly instead of
  // through the button.
  heart->count = 6;
  heart->Complete(KivButtonEvent::Click);
  EXPECT_EQ(user->GetD("diamond"), "70");
  EXPECT_FALSE(heart->btn_get->IsActiveSelf());
  EXPECT_TRUE(heart->btn_gray->IsActiveSelf());
  EXPECT_EQ(Text(heart->GetNode(), "btn_get/num"), "x30");
}

TEST_F(KivUIShopTest, ARecordOfAnotherDayStartsAgainAndTheNextPageAddsTwoCards) {
  KivLocalDB::JSave(KivLocalDB::BUY_HEART, std::to_string(kNow - 2 * 86400) + ":5:3");
  KivUIShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  // The new record keeps the number of fields it had. The first counter restarts at 1, as it names
  // the next purchase, and the other at 0.
  EXPECT_EQ(Record(), std::to_string(kNow) + ":1:0");
  EXPECT_EQ(Text(shop->heart_item->GetNode(), "btn_get/num"), "x5");

  shop->next_btn->GetComponent<KivButton>()->callFunc(KivButtonEvent::Click);
  EXPECT_FALSE(shop->lay_min->IsActiveSelf());
  EXPECT_FALSE(shop->min_next->IsActiveSelf());
  // Both cards are added while the row is hidden; showing it again after the pause adds no more.
  EXPECT_EQ(Cards(shop), 6);
  Wait(0.15f);
  EXPECT_TRUE(shop->lay_min->IsActiveSelf());
  EXPECT_EQ(Cards(shop), 6);
}

TEST_F(KivUIShopTest, AnEmptyRecordStartsTheDayAtTheFirstPurchase) {
  KivUIShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  // An empty record gets the first counter only; no fields are made up for the shop rules.
  EXPECT_EQ(Record(), std::to_string(kNow) + ":1");
  shop->CloseDialog();
  Wait(2);
  // Instance must not outlive the closed dialog.
  EXPECT_EQ(KivUIShop::Instance, nullptr);
}

TEST_F(KivUIShopTest, AProductCardFillsItselfAndNeedsItsIcon) {
  KivUIShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  auto* card = shop->lay_min->Children()[1]->GetComponent<KivShopItem>();
  ASSERT_NE(card, nullptr);
  card->Init("", "diamond_12", 12, 0.99f, 1);  // no product: nothing changes
  EXPECT_TRUE(card->payName.empty());
  card->Init("diamond_12", "diamond_12", 12, 0.99f, 3);
  EXPECT_EQ(card->payName, "diamond_12");
  EXPECT_EQ(card->flyCount, 3);
  EXPECT_EQ(card->type, KivTopBarIconType::Diamond);
  EXPECT_EQ(Text(card->GetNode(), "count"), "12");
  EXPECT_EQ(Text(card->GetNode(), "btn_pay/price"), "$ 0.99");
  EXPECT_TRUE(static_cast<bool>(card->btn_pay->callFunc));

  auto* bare = shop->lay_min->Children()[2]->GetComponent<KivShopItem>();
  bare->icon = nullptr;
  bare->Init("gold_12", "gold_12", 500, 1.99f, 2);
  // The type is set before the icon is checked and the button's callback after it, so a card
  // without an icon has a type but cannot be bought.
  EXPECT_EQ(bare->type, KivTopBarIconType::Gold);
  EXPECT_TRUE(Logged("KivShopItem.icon is null:  gold_12"));
  EXPECT_FALSE(static_cast<bool>(bare->btn_pay->callFunc));
}

}  // namespace
}  // namespace KivFramework
