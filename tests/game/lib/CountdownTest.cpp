/*
 * Drives a countdown label through simulated time and reads back its text, its end callback and
 * its remaining time; the tests start it through KivGameTools or leave it idle, then let frames or
 * seconds pass.
 */
#include "engine/ui/Label.h"
#include "game/common/KivGameTools.h"
#include "game/lib/ui/KivCountdown.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

class CountdownTest : public EngineTest {
 protected:
  Node* label = Make(R"({"name": "cd", "Label": {}, "KivCountdown": {}})");
  // Must stay declared after label: members are initialised in declaration order, and this one
  // reads label.
  KivCountdown* countdown = label->GetComponent<KivCountdown>();

  std::string Shown() const { return label->GetComponent<Label>()->Text(); }
  void Start(int seconds, std::function<void()> onEnd = {}) {
    KivGameTools::Cd(label, seconds, std::move(onEnd), "", true, true, false, true);
  }
};

TEST_F(CountdownTest, CountsDownOnceASecondAndEndsOnce) {
  int ends = 0;
  Start(3, [&] { ++ends; });
  EXPECT_EQ(Shown(), "00:03");
  Frames(1);
  EXPECT_EQ(Shown(), "00:03");
  Wait(1);
  EXPECT_EQ(Shown(), "00:02");
  Wait(2);
  EXPECT_EQ(Shown(), "00:00");
  EXPECT_EQ(ends, 1);
  Wait(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(countdown->totalTime, -1);
}

TEST_F(CountdownTest, ZeroSecondsKeepTheRunningCountdownAndAStopHoldsUntilTheNextStart) {
  int ends = 0;
  Start(5, [&] { ++ends; });
  // Zero seconds replace neither the time nor the callback: the 5 s run still ends with its own,
  // adding 1 and not 100.
  Start(0, [&] { ends += 100; });
  Wait(6);
  EXPECT_EQ(ends, 1);

  Start(10, [&] { ++ends; });
  KivGameTools::UnCd(label);
  Wait(12);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Shown(), "00:10");

  Start(30);
  Wait(2.5f);
  EXPECT_EQ(Shown(), "00:28");
}

TEST_F(CountdownTest, AnEndThatRestartsGoesOnFromTheNewTimeAndEveryTickIsReported) {
  int ticks = 0;
  // The first run takes 1 s of the 3.5; the other 2.5 s take two whole seconds off 60, leaving
  // 00:58.
  Start(1, [&] { Start(60); });
  KivGameTools::SetEveryCDFunc(label, [&] { ++ticks; });
  Wait(3.5f);
  EXPECT_EQ(ticks, 2);  // the restart drops the tick callback
  EXPECT_EQ(Shown(), "00:58");
}

TEST_F(CountdownTest, AnIdleCountdownWritesZeroOnce) {
  Frames(2);
  EXPECT_EQ(Shown(), "0");
  EXPECT_EQ(countdown->totalTime, -1);
}

}  // namespace
}  // namespace KivFramework
