/*
 * Feeds finger, wheel and key events to Input and checks what a game sees frame by frame. Events
 * wait until the next Frames() call, which may take several frames to play out a quick series.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ClicksQuickerThanAFrameAreAllSeenWhereTheyHappened) {
  Input::PressFinger(0, {10, 10});
  Input::MoveFinger(0, {15, 10});
  Input::ReleaseFinger(0, {20, 10});
  Input::PressFinger(0, {50, 50});
  // The move to 15 is absorbed by the release at 20. The second press has to wait for the third
  // frame, since one finger cannot end and begin in the same one.
  const std::pair<TouchPhase, Vec2> expected[] = {{TouchPhase::Began, {10, 10}},
                                                  {TouchPhase::Ended, {20, 10}},
                                                  {TouchPhase::Began, {50, 50}},
                                                  {TouchPhase::Stationary, {50, 50}}};
  for (const auto& [phase, position] : expected) {
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::MousePosition(), position);
  }
}

TEST_F(InputTest, GoingToTheBackgroundCancelsTheTouches) {
  Input::PressFinger(0, {10, 10});
  Frames();
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  Frames();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Canceled);
  // The canceled finger is still down on the glass, but its moves must not start a new touch.
  Input::MoveFinger(0, {30, 30});
  Frames();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersButNeverDuringADrag) {
  const auto spread = [] {
    return glm::distance(Input::Touches().at(0).position, Input::Touches().at(1).position);
  };
  // A wheel turn plays two fingers moving apart, which lift by themselves some frames later and
  // never count as a mouse press.
  Input::TurnWheel(1);
  Frames();
  const float before = spread();
  EXPECT_FALSE(Input::MouseDown());
  Frames(2);
  EXPECT_GT(spread(), before);
  Frames(10);
  EXPECT_EQ(Input::TouchCount(), 0);

  Input::PressFinger(0, {10, 10});
  Input::TurnWheel(1);
  Frames(2);
  EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, KeysLastOneFrame) {
  Input::Type("é");
  Input::Type("\b");
  Input::PressBack();
  Frames();
  EXPECT_EQ(Input::TypedText(), "é\b");
  EXPECT_TRUE(Input::BackPressed());
  Frames();
  EXPECT_EQ(Input::TypedText(), "");
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace engine
