// Purchases as a player makes them, by touches, against the stand-in store: however the store's answer goes,
// the goods arrive once or the player is not charged, and a completed payment reaches the game server.
#include <algorithm>
#include <map>
#include "drive/Targets.h"
#include "engine/os/Sqlite.h"
#include "engine/ui/Label.h"
#include "support/PlayTest.h"
#include "support/Rects.h"

namespace {

// From the gold button, before the welcome pack is bought: the cards and the first diamond pack.
constexpr std::string_view kOpenShop = R"(
  tap gold/add
  until diamond_12/btn_get 5
  wait 2)";
constexpr std::string_view kCloseShop = "tap dialog_shop(Clone)/content/btn_close \n wait 1";
constexpr const char* kStoreLine = "native send KivFramework.sdks.KivSdk_gp,Appret,payed,";

class ShopPlayTest : public PlayTest {
 protected:
  void SetUp() override {
    Play("store gp_openId P \n store plot 1 \n store levP 8 \n store diamondP 500 \n store goldP 500");
    Play("store guideP " + kEveryGuideDone);
  }

  // Payments the game server has recorded.
  int Payments() {
    engine::Sqlite server(options.data / "server.db", "");
    return static_cast<int>(server.Run("SELECT * FROM payments").size());
  }
};

struct Outcome {
  const char* name;
  const char* steps;  // after the shop is open
  const char* diamonds;
  int payments;
  bool restart =
      true;  // a purchase never answered stays stuck in the store, to be delivered at the next start
};

const Outcome kOutcomes[] = {
    {"success", "tap diamond_12/btn_get \n wait 3", "600", 1},
    {"refusal",
     "native hold \n tap diamond_12/btn_get \n wait 1 \n {line}1,declined \n wait 1 \n native answer \n wait "
     "2",
     "500", 0},
    {"garbage",
     "native hold \n tap diamond_12/btn_get \n wait 1 \n {line}ok,G-7 \n wait 1 \n native answer \n wait 2",
     "500", 0},
    {"no answer", "native hold \n tap diamond_12/btn_get \n wait 10", "500", 0, false},
    {"answer after closing",
     "native hold \n tap diamond_12/btn_get \n wait 1 \n tap dialog_shop(Clone)/content/btn_close \n wait 1 "
     "\n "
     "native answer \n wait 3",
     "600", 1},
};

void PrintTo(const Outcome& outcome, std::ostream* os) {
  *os << outcome.name;
}

class ShopOutcomeTest : public ShopPlayTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ShopOutcomeTest, DeliversACurrencyPackOnceOrChargesNothing) {
  const Outcome& outcome = GetParam();
  Play(kSignInAtHome);
  Play(kOpenShop);
  std::string steps = outcome.steps;
  if (const auto at = steps.find("{line}"); at != std::string::npos) steps.replace(at, 6, kStoreLine);
  Play(steps);
  EXPECT_EQ(Ask("record diamond"), outcome.diamonds);
  EXPECT_EQ(Payments(), outcome.payments);
  if (!outcome.restart) return;
  Restart(60);
  Play(kSignInAtHome);
  EXPECT_EQ(Ask("record diamond"), outcome.diamonds) << "after a restart";
  EXPECT_FALSE(IsVisible("dialog_budan(Clone)/content/btn_close"));
  EXPECT_EQ(Payments(), outcome.payments);
}

INSTANTIATE_TEST_SUITE_P(StoreAnswers, ShopOutcomeTest, ::testing::ValuesIn(kOutcomes), [](const auto& info) {
  std::string name = info.param.name;
  std::ranges::replace(name, ' ', '_');
  return name;
});

// Killed before the store answered: the next start lists the purchase as stuck, and closing that window
// delivers it through the reward dialog, once.
TEST_F(ShopPlayTest, APurchaseCutOffByAKillIsDeliveredOnceAtTheNextStart) {
  Play(kSignInAtHome);
  Play(kOpenShop);
  Play("native hold \n tap diamond_12/btn_get \n wait 1");
  EXPECT_EQ(Ask("record diamond"), "500");
  Restart(60);
  Play(kSignInAtHome);
  Play("until dialog_budan(Clone)/content/btn_close 5 \n tap dialog_budan(Clone)/content/btn_close");
  Play("until dialog_awd(Clone)/bgclose 5 \n wait 1 \n tap dialog_awd(Clone)/bgclose \n wait 4");
  EXPECT_EQ(Ask("record diamond"), "600");
  Restart(60);
  Play(kSignInAtHome);
  Play("wait 3");
  EXPECT_FALSE(IsVisible("dialog_budan(Clone)/content/btn_close"));
  EXPECT_EQ(Ask("record diamond"), "600");
}

// Killed while the welcome pack's reward dialog was open: the next start offers it again, and it is granted
// once; the pack stays bought.
TEST_F(ShopPlayTest, AWelcomePackWhoseRewardDialogWasKilledIsGrantedOnce) {
  Play(kSignInAtHome);
  Play(kOpenShop);
  Play("tap newbie/gb/btn_get \n until dialog_awd(Clone)/bgclose 5");
  EXPECT_EQ(Ask("record queue"), "");
  Restart(60);
  Play(kSignInAtHome);
  Play("until dialog_awd(Clone)/bgclose 5 \n wait 1 \n tap dialog_awd(Clone)/bgclose \n wait 5");
  const std::string queue = Ask("record queue");
  EXPECT_NE(queue, "");
  Restart(60);
  Play(kSignInAtHome);
  EXPECT_FALSE(IsVisible("dialog_awd(Clone)/bgclose"));
  EXPECT_EQ(Ask("record queue"), queue);
  EXPECT_EQ(Ask("record workdata").rfind("A|z14|1|", 0), 0u) << "the welcome pack is marked bought";
  EXPECT_EQ(Payments(), 1);
}

// The mini shop's rows start the day again at the first start on a later date.
TEST_F(ShopPlayTest, TheMiniShopRowsStartAgainOnALaterDay) {
  Play("store buyheart_P 1000:7:2:2");
  Play(kSignInAtHome);
  Play("tap btn_minshop/icon \n until 0/btn_buy 5 \n wait 1");
  EXPECT_TRUE(IsVisible("1/btn_ad"));
  EXPECT_TRUE(IsVisible("2/btn_ad"));
  EXPECT_FALSE(IsVisible("0/btn_gray"));
}

// The welcome pack leaves the strip once bought, and the cards after it move up in their order.
TEST_F(ShopPlayTest, TheCardsKeepTheirOrderWhenTheWelcomePackLeaves) {
  Play(kSignInAtHome);
  Play(kOpenShop);
  Play("tap newbie/gb/btn_get \n until dialog_awd(Clone)/bgclose 5 \n wait 1");
  Play("tap dialog_awd(Clone)/bgclose \n wait 2");
  EXPECT_FALSE(IsVisible("newbie"));
  // The cards from left to right, as the strip shows them.
  constexpr std::string_view kStrip = "/cards/";
  std::map<double, std::string> cards;
  for (const engine::Json& node : AskJson("nodes").Items()) {
    const std::string path = node["path"].Or("");
    const std::size_t at = path.rfind(kStrip);
    if (at != std::string::npos && path.find('/', at + kStrip.size()) == std::string::npos)
      cards[node["rect"][std::size_t{0}].Or(0.0)] = path.substr(at + kStrip.size());
  }
  std::vector<std::string> order;
  for (const auto& [x, card] : cards) order.push_back(card);
  EXPECT_EQ(order, (std::vector<std::string>{"homebag", "best_c_1", "best_b_1"}));
}

// Each mini shop row's info mark opens the chain of its own tile, with that tile marked: the royal heart is
// the fifth of five hearts, the piggy bank the first of three, the gold chest the first of two.
TEST_F(ShopPlayTest, TheMiniShopRowsShowTheChainOfTheirTiles) {
  struct Row {
    const char* row;
    int level;   // the marked cell, from 0
    int levels;  // cells in the chain
  };
  constexpr std::string_view kCells = "dialog_merge_list(Clone)/content/nodeList/layout/tile";
  Play(kSignInAtHome);
  Play("tap btn_minshop/icon \n until 0/btn_buy 5 \n wait 1");
  for (const Row& row : {Row{"0", 4, 5}, Row{"1", 0, 3}, Row{"2", 0, 2}}) {
    SCOPED_TRACE(row.row);
    Play(fmt::format("tap {}/m \n until dialog_merge_list(Clone)/content/btn_close 3 \n wait 1", row.row));
    EXPECT_TRUE(IsVisible(fmt::format("{}{}/nowIdbk", kCells, row.level)));
    EXPECT_TRUE(IsVisible(fmt::format("{}{}", kCells, row.levels - 1)));
    EXPECT_FALSE(IsVisible(fmt::format("{}{}", kCells, row.levels)));
    Play("tap dialog_merge_list(Clone)/content/btn_close \n wait 1");
  }
}

// A tile offer's info mark opens the chain of its tile, with one cell marked.
TEST_F(ShopPlayTest, ATileOfferShowsTheChainOfItsTile) {
  Play(kSignInAtHome);
  Play(kOpenShop);
  Play("tap local \n wait 1 \n tap item0/bk/m");
  Play("until dialog_merge_list(Clone)/content/btn_close 3 \n wait 1");
  const engine::Json nodes = AskJson("nodes");
  EXPECT_TRUE(std::ranges::any_of(
      nodes.Items(), [](const engine::Json& node) { return node["path"].Or("").ends_with("/nowIdbk"); }));
}

// Short of gold for a bag cell: the mini shop opens over the bag, hiding it, and the bag comes back after.
TEST_F(ShopPlayTest, TheBagShortOfGoldOpensTheMiniShopOverIt) {
  Play("store goldP 0");
  Play(kSignInAtHome);
  Play(
      "tap btn_toBoard \n wait 4 \n tap btn_bag \n until addTile/btn_buy 5 \n wait 1 \n tap addTile/btn_buy");
  Play("until dialog_shop_3(Clone)/content/btn_close 5 \n wait 1");
  EXPECT_FALSE(IsVisible("addTile/btn_buy"));
  Play("wait 1 \n tap dialog_shop_3(Clone)/content/btn_close \n until addTile/btn_buy 5");
}

// On a phone held upright the shop takes the screen's height: on both pages every text and every card shows
// at a size a player can read, inside the panel and the screen, and no two cards or tabs overlap. The strip
// scrolls down, and opened for diamonds it comes to rest at its end, on the packs.
class UprightShopPlayTest : public ShopPlayTest {
 protected:
  void SetUp() override {
    options.size = {720, 1560};
    ShopPlayTest::SetUp();
  }
};

TEST_F(UprightShopPlayTest, TheShopIsReadableOnAnUprightPhone) {
  constexpr float kMinTextPixels = 16;   // screen pixels of a font's size
  constexpr float kMinCardPixels = 250;  // screen pixels of a card's width
  Play(kSignInAtHome);
  Play("tap gold/add \n until left/local 5 \n wait 2");
  constexpr float kTolerance = 1;  // screen pixels lost to rounding
  const engine::Rect screen{0, 0, 720, 1560};
  for (const std::string_view page : {"world", "local"}) {
    SCOPED_TRACE(page);
    Play("tap left/" + std::string(page) + " \n wait 1");
    std::optional<engine::Rect> panel, view, close;
    std::vector<std::pair<std::string, engine::Rect>> cards;
    for (const drive::VisibleNode& shown : drive::VisibleNodes()) {
      const std::string path = shown.node->Path();
      if (path.find("dialog_shop(Clone)") == std::string::npos) continue;
      if (path.ends_with("dialog_shop(Clone)/content")) panel = shown.rect;
      if (path.ends_with("/world/scroll")) view = shown.rect;
      if (path.ends_with("content/btn_close")) close = shown.rect;
      const std::string_view parent = std::string_view(path).substr(0, path.rfind('/'));
      if (parent.ends_with("/cards") || parent.ends_with("/packs") || parent.ends_with("/local/grid") ||
          parent.ends_with("content/left"))
        cards.emplace_back(path, shown.rect);
      const auto* label = shown.node->GetComponent<engine::Label>();
      if (label == nullptr || label->Text().empty()) continue;
      const float pixels = shown.rect.height / shown.node->Size().y;  // screen pixels a design pixel
      EXPECT_GE(label->ShownSize() * pixels, kMinTextPixels) << path << " \"" << label->Text() << '"';
      EXPECT_FALSE(label->Overflows()) << path;
    }
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Inside(*panel, screen, kTolerance));
    ASSERT_TRUE(close);
    EXPECT_TRUE(Inside(*close, screen, kTolerance));
    ASSERT_GE(cards.size(), 4u);  // the tabs and at least two cards
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const auto& [path, rect] = cards[i];
      const bool tab = path.ends_with("left/world") || path.ends_with("left/local");
      if (!tab && path.find("/packs/") == std::string::npos) {
        EXPECT_GE(rect.width, kMinCardPixels) << path;
      }
      // The strip runs down the page, so its cards may be cut by its top or foot as it scrolls, never at the
      // sides; the rest lie wholly inside the panel.
      if (page == "local" || tab) {
        EXPECT_TRUE(Inside(rect, *panel, kTolerance)) << path;
      } else {
        EXPECT_TRUE(Inside({rect.x, panel->y, rect.width, panel->height}, *panel, kTolerance)) << path;
      }
      for (std::size_t j = i + 1; j < cards.size(); ++j)
        EXPECT_TRUE(Apart(rect, cards[j].second, kTolerance)) << path << " and " << cards[j].first;
    }
    if (view) {
      EXPECT_TRUE(Inside(*view, *panel, kTolerance));
    }
  }
  Play(std::string(kCloseShop) + "\n tap diamond/add \n until left/local 5 \n wait 2");
  EXPECT_TRUE(IsVisible("gold_648/btn_get"));
}

}  // namespace
