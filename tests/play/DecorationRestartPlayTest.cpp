// A purchase that the game loses sight of between paying and the confirmed style: whether the main scene
// starts again or the process ends, the player comes back to what a run without the break leaves. The task
// is paid for once with a style, and the next tasks, the room counter, the markers and the gift of a stage
// that the task ends are those that the confirmation would have settled.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "support/PlayTest.h"

namespace {

using KivFramework::KivDecorateData;
using KivFramework::KivUIDecorate;

// A save, the task that it buys, and what the player finds after a run that is not interrupted.
struct Purchase {
  std::string name;
  std::string save;  // the work data
  std::string fish;
  int area;  // where the task is bought
  // After the run and a restart:
  std::string workdata;
  std::string fishLeft;
  std::vector<int> open;
  std::string diamonds = "200";  // with the stage gift, when the task ends a stage
};

// The fireside's gift is bought while the hearth rug (task 3) is still undone: the way out of the area waits
// until the rug is bought, so the rug is then the only open task.
const Purchase kGiftBeforeTheRug{.name = "StayInTheArea",
                                 .save = "A|z8|3:27:1:1:1:2:1:4:1|1_5_5_6",
                                 .fish = "3",
                                 .area = 3,
                                 .workdata = "A|z8|3:27:1:1:1:2:1:4:1:5:1|1_3",
                                 .fishLeft = "3",
                                 .open = {3}};

// The guests' gift, which ends a stage.
const Purchase kTheGuestsGift{.name = "EndOfAStage",
                              .save = kBeforeTheGuestsGift,
                              .fish = "20",
                              .area = 3,
                              .workdata = kAfterTheGuestsGift,
                              .fishLeft = "20",
                              .open = {6},
                              .diamonds = "210"};

// Every task of the great room but the rug and the last, 26.
const std::string kAllButTheRugAndTheFeast =
    "3:27:1:1:1:2:1:4:1:5:1_2:6:1:7:1:8:1:9:1:10:1_0:11:1:12:1:13:1:14:1:15:1_1:16:1:17:1:18:1:19:1:20:1:21:"
    "1_4:22:"
    "1:23:1:24:1:25:1";
// The room's last task is bought while the rug is still undone: the rug opens, and the next room stays
// locked.
const Purchase kFeastBeforeTheRug{.name = "RoomNotYetDone",
                                  .save = "A|z8|" + kAllButTheRugAndTheFeast + "|1_26",
                                  .fish = "700",
                                  .area = 4,
                                  .workdata = "A|z8|" + kAllButTheRugAndTheFeast + ":26:1|1_3",
                                  .fishLeft = "50",
                                  .open = {3}};

void PrintTo(const Purchase& purchase, std::ostream* out) {
  *out << purchase.name;
}

class DecorationRestartTest : public PlayTest {
 protected:
  void Begin(const Purchase& purchase) {
    Play(kSavedPlayerPastTheGuides);
    Play(fmt::format("store fishP {} \n store workdataP {}", purchase.fish, purchase.save));
    Play(kSignInAtHome);
    Play(fmt::format("tap taskAreaPar/{}/icon \n until point/btn_icon 4", purchase.area));
    Play("tap point/btn_icon \n until buy_btn_get 3");
  }

  // What the player finds at home after a restart.
  void ExpectFound(const Purchase& purchase) {
    // The stage gift waits to be collected, once.
    if (purchase.diamonds != "200") {
      EXPECT_TRUE(IsVisible("dialog_awd(Clone)/bgclose"));
      Play("tap dialog_awd(Clone)/bgclose \n wait 2");
    }
    EXPECT_FALSE(IsVisible("dialog_awd(Clone)"));
    EXPECT_EQ(Ask("record diamond"), purchase.diamonds);
    EXPECT_EQ(Ask("record workdata"), purchase.workdata);
    EXPECT_EQ(Ask("record fish"), purchase.fishLeft);
    EXPECT_EQ(KivDecorateData::Instance()->OpenTasks(), purchase.open);
    // A marker for each open task and for no other; the current area's marker leads to them.
    std::vector<int> markers = KivUIDecorate::Instance()->task_list;
    std::ranges::sort(markers);
    EXPECT_EQ(markers, purchase.open);
    // The bought task's story is told, once.
    EXPECT_TRUE(IsVisible("dialog_plot2(Clone)"));
    if (IsVisible("btn_skip")) Play("tap btn_skip \n wait 1");
    EXPECT_FALSE(IsVisible("dialog_plot2(Clone)"));
    const int area = KivDecorateData::Instance()->GetHomeInfo(purchase.open.front())->area;
    EXPECT_TRUE(IsVisible(fmt::format("taskAreaPar/{}/icon", area)));
    Play(fmt::format("tap taskAreaPar/{}/icon \n until btn_back 4 \n until point/btn_icon 3", area));
  }
};

class UninterruptedPurchaseTest : public DecorationRestartTest,
                                  public ::testing::WithParamInterface<Purchase> {};

TEST_P(UninterruptedPurchaseTest, LeavesTheNextTasksOpen) {
  const Purchase& purchase = GetParam();
  Begin(purchase);
  Play("tap buy_btn_get \n until btn_yes 4 \n tap btn_yes \n wait 4");
  EXPECT_EQ(KivDecorateData::Instance()->OpenTasks(), purchase.open);
  Restart();
  Play(kSignInAtHome);
  ExpectFound(purchase);
}

INSTANTIATE_TEST_SUITE_P(, UninterruptedPurchaseTest,
                         ::testing::Values(kGiftBeforeTheRug, kTheGuestsGift, kFeastBeforeTheRug),
                         [](const auto& info) { return std::string(info.param.name); });

// A moment of the purchase, and a way for the game to start again there.
struct Break {
  const char* name;
  const Purchase* purchase;
  const char* moment;  // from the buy bubble
  bool newProcess;     // or the main scene again after a long absence
};

void PrintTo(const Break& at, std::ostream* out) {
  *out << at.name;
}

// The screens that a break is tried on: a phone held upright, and two wide ones.
struct Screen {
  const char* name;
  engine::Vec2 size;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class InterruptedPurchaseTest : public DecorationRestartTest,
                                public ::testing::WithParamInterface<std::tuple<Break, Screen>> {
 protected:
  InterruptedPurchaseTest() { options.size = std::get<1>(GetParam()).size; }
};

TEST_P(InterruptedPurchaseTest, EndsAsAnUninterruptedOne) {
  const Break& at = std::get<0>(GetParam());
  Begin(*at.purchase);
  Play(at.moment);
  if (at.newProcess) {
    Restart();
  } else {
    Play("away 1801");
  }
  Play(kSignInAtHome);
  ExpectFound(*at.purchase);
}

constexpr const char* kPaid = "tap buy_btn_get \n until btn_yes 4";
// The panel is touched once it has opened.
constexpr const char* kStyleTapped =
    "tap buy_btn_get \n until btn_yes 4 \n wait 0.5 \n tap btn_3 \n wait 0.5";
constexpr const char* kConfirming =
    "tap buy_btn_get \n until btn_yes 4 \n wait 0.5 \n tap btn_yes \n wait 0.1";

INSTANTIATE_TEST_SUITE_P(
    , InterruptedPurchaseTest,
    ::testing::Combine(
        ::testing::Values(Break{"PaidThenSceneAgain", &kGiftBeforeTheRug, kPaid, false},
                          Break{"PaidThenNewProcess", &kGiftBeforeTheRug, kPaid, true},
                          Break{"StyleTappedThenSceneAgain", &kGiftBeforeTheRug, kStyleTapped, false},
                          Break{"StyleTappedThenNewProcess", &kGiftBeforeTheRug, kStyleTapped, true},
                          Break{"ConfirmingThenSceneAgain", &kGiftBeforeTheRug, kConfirming, false},
                          Break{"ConfirmingThenNewProcess", &kGiftBeforeTheRug, kConfirming, true},
                          Break{"EndOfAStagePaidThenSceneAgain", &kTheGuestsGift, kPaid, false},
                          Break{"EndOfAStagePaidThenNewProcess", &kTheGuestsGift, kPaid, true},
                          Break{"EndOfAStageConfirmingThenNewProcess", &kTheGuestsGift, kConfirming, true},
                          Break{"FeastPaidThenSceneAgain", &kFeastBeforeTheRug, kPaid, false},
                          Break{"FeastPaidThenNewProcess", &kFeastBeforeTheRug, kPaid, true},
                          Break{"FeastConfirmingThenNewProcess", &kFeastBeforeTheRug, kConfirming, true}),
        ::testing::Values(Screen{"Upright", {720, 1560}}, Screen{"Wide", {1920, 1080}},
                          Screen{"Wider", {2400, 1080}})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
