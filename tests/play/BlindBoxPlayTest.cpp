// The blind box on the board as a player meets it, by touches.
#include "support/PlayTest.h"

namespace {

using BlindBoxPlayTest = PlayTest;

// Each drawn card flies from the box to the reveal spot: it is not seen at the reveal spot, empty, before its
// flight begins.
TEST_F(BlindBoxPlayTest, ADrawnCardShowsOnlyOnceItsFlightHasBegun) {
  Play(kSavedPlayerPastTheGuides);
  Play(R"(
    store levP 5
    store board_save_timeP 1767268800
    store boardP 3
    until btn_login
    tap btn_login
    until btn_toBoard
    wait 2
    tap btn_toBoard
    wait 4
    tap cell:0,0
    tap cell:0,0
    until stage/box/icon
    wait 1
    tap stage/box/icon
    until content/btn_next)");
  EXPECT_FALSE(IsVisible("content/stage/card"));
  Play("wait 0.2");
  EXPECT_TRUE(IsVisible("content/stage/card"));
}

}  // namespace
