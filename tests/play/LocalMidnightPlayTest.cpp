// A day as a player far from UTC lives it: the share event's and the shops' days turn at the device's local
// midnight, when the game announces the new day, and not at UTC's.
#include "support/PlayTest.h"

namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kBeforeMidnight = 300;  // seconds of play before local midnight

// From the home view, the share dialog.
constexpr std::string_view kOpenShare = R"(
  until btn_sevenShare/icon
  wait 1
  tap btn_sevenShare/icon
  until dialog_seven_share(Clone)/content/btn_share
  wait 1)";
// In the share dialog: one share by touches, its reward taken.
constexpr std::string_view kShareInDialog = R"(
  tap content/btn_share
  until share/btn_send
  wait 1
  tap share/btn_send
  wait 0.1
  native send KivFramework.sdks.KivSdkIns,OnShareBack,0,
  until dialog_awd(Clone)/bgclose
  wait 1
  tap dialog_awd(Clone)/bgclose
  wait 2)";
constexpr std::string_view kCloseShare = "tap dialog_seven_share(Clone)/content/btn_close \n wait 1";
// From the home view: one share by touches, its reward taken, the dialog closed.
const std::string kShare = fmt::format("{}\n{}\n{}", kOpenShare, kShareInDialog, kCloseShare);

// The device's zone, in seconds ahead of UTC.
class LocalMidnightPlayTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // A level-5 player with no gold and no diamonds, whose game starts `seconds` before the local midnight that
  // this gives back.
  std::int64_t StartBeforeMidnight(std::int64_t seconds) {
    const int offset = GetParam();
    const std::int64_t midnight = (drive::Driver::kDefaultNow + offset) / kDay * kDay + kDay - offset;
    options.now = midnight - seconds;
    options.utcOffset = offset;
    Play("store gp_openId P \n store plot 1 \n store levP 5 \n store goldP 0 \n store diamondP 0");
    Play("store guideP " + kEveryGuideDone + " \n store board_save_timeP " + std::to_string(*options.now));
    return midnight;
  }
};

TEST_P(LocalMidnightPlayTest, AShareJustAfterLocalMidnightCountsForTheNewDay) {
  const std::int64_t midnight = StartBeforeMidnight(kBeforeMidnight);
  Play(kSignInAtHome);
  Play(kShare);
  ASSERT_LT(engine::Clock::UnixSeconds(), midnight);
  EXPECT_EQ(Ask("record gold"), "100");  // the first day's reward

  Play(fmt::format("wait {}", kBeforeMidnight));
  Play(kShare);
  EXPECT_EQ(Ask("record diamond"), "10");  // the second day's
  EXPECT_EQ(Ask("record gold"), "100");
}

// A share dialog left open across local midnight offers the new day's share, with the new day's gift.
TEST_P(LocalMidnightPlayTest, AShareDialogLeftOpenAcrossMidnightGivesTheNewDaysGift) {
  const std::int64_t midnight = StartBeforeMidnight(120);
  Play(kSignInAtHome);
  Play(kOpenShare);
  Play(kShareInDialog);
  EXPECT_EQ(Ask("record gold"), "100");
  ASSERT_LT(engine::Clock::UnixSeconds(), midnight);
  Play("wait 120");
  Play(kShareInDialog);
  EXPECT_EQ(Ask("record diamond"), "10");  // the second day's
  EXPECT_EQ(Ask("record gold"), "100");
}

// A mini shop left open across local midnight offers the new day's rows, in the same run; before it, a video
// refused for the day says so and grants nothing.
TEST_P(LocalMidnightPlayTest, AMiniShopLeftOpenAcrossMidnightOffersTheNewDaysRows) {
  const std::int64_t midnight = StartBeforeMidnight(90);
  const std::string today = std::to_string(midnight - 100);
  Play(fmt::format("store buyheart_P {}:7:0:2 \n store ad 100,{},1", today, today));
  Play(kSignInAtHome);
  Play("tap btn_minshop/icon \n until 0/btn_gray 5 \n wait 1");
  EXPECT_TRUE(IsVisible("2/btn_gray"));
  Play("tap 1/btn_ad \n wait 0.5");
  const auto shows = [&](std::string_view text) {
    for (const engine::Json& node : AskJson("nodes").Items())
      if (node["text"].Or(std::string()) == text) return true;
    return false;
  };
  EXPECT_TRUE(shows("No more videos today. Come back tomorrow!"));
  Play("wait 3");
  EXPECT_EQ(Ask("record queue"), "");
  EXPECT_TRUE(IsVisible("1/btn_ad"));

  ASSERT_LT(engine::Clock::UnixSeconds(), midnight);
  Play("wait 90");
  EXPECT_TRUE(IsVisible("0/btn_buy"));
  EXPECT_TRUE(IsVisible("1/btn_ad"));
  EXPECT_TRUE(IsVisible("2/btn_ad"));
  EXPECT_FALSE(IsVisible("0/btn_gray"));
  EXPECT_FALSE(IsVisible("2/btn_gray"));
  Play("tap 1/btn_ad \n until 1/btn_pay 5");
  EXPECT_NE(Ask("record queue"), "");
}

INSTANTIATE_TEST_SUITE_P(WestOfUtcOnItAndEastOfIt, LocalMidnightPlayTest, testing::Values(-36000, 0, 28800),
                         [](const auto& zone) {
                           return zone.param < 0 ? "West" : zone.param > 0 ? "East" : "Utc";
                         });

}  // namespace
