// A day as a player far from UTC lives it: the share event's day turns at the device's local midnight, when
// the game announces the new day, and not at UTC's.
#include "support/PlayTest.h"

namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kBeforeMidnight = 300;  // seconds of play before local midnight

// From the home view: one share by touches, its reward taken, the dialog closed.
constexpr std::string_view kShare = R"(
  until btn_sevenShare/icon
  wait 1
  tap btn_sevenShare/icon
  until dialog_seven_share(Clone)/content/btn_share
  wait 1
  tap content/btn_share
  until share/btn_send
  wait 1
  tap share/btn_send
  wait 0.1
  native send KivFramework.sdks.KivSdkIns,OnShareBack,0,
  until dialog_awd(Clone)/bgclose
  wait 1
  tap dialog_awd(Clone)/bgclose
  wait 2
  tap dialog_seven_share(Clone)/content/btn_close
  wait 1)";

// The device's zone, in seconds ahead of UTC.
class LocalMidnightPlayTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(LocalMidnightPlayTest, AShareJustAfterLocalMidnightCountsForTheNewDay) {
  const int offset = GetParam();
  const std::int64_t midnight = (drive::Driver::kDefaultNow + offset) / kDay * kDay + kDay - offset;
  options.now = midnight - kBeforeMidnight;
  options.utcOffset = offset;
  Play("store gp_openId P \n store plot 1 \n store levP 5 \n store goldP 0 \n store diamondP 0");
  Play("store guideP 11111111111111111111111111111111 \n store board_save_timeP " +
       std::to_string(*options.now));
  Play(kSignInAtHome);
  Play(kShare);
  ASSERT_LT(engine::Clock::UnixSeconds(), midnight);
  EXPECT_EQ(Ask("record gold"), "100");  // the first day's reward

  Play(fmt::format("wait {}", kBeforeMidnight));
  Play(kShare);
  EXPECT_EQ(Ask("record diamond"), "10");  // the second day's
  EXPECT_EQ(Ask("record gold"), "100");
}

INSTANTIATE_TEST_SUITE_P(WestOfUtcOnItAndEastOfIt, LocalMidnightPlayTest, testing::Values(-36000, 0, 28800),
                         [](const auto& zone) {
                           return zone.param < 0 ? "West" : zone.param > 0 ? "East" : "Utc";
                         });

}  // namespace
