// The decoration screen's rules that need no room: where a panel goes beside its task, what a tap on a room
// object is, and how a cost reads.
#include "game/abbr/KivClickDecorate.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

TEST(DecorationPanelPlacementTest, BelowTheTaskAboveNearTheBottomPushedInAtTheSides) {
  struct Case {
    Vec2 point;
    Vec2 position;
    bool flipped, clamped;
  };
  const Vec2 panel{400, 200};
  const Vec2 half{960, 540};
  // 72 + half the height is 172 below the point; half the width and the gap are 272 from a side.
  for (const Case& test :
       {Case{{0, 100}, {0, -72}, false, false}, Case{{0, -300}, {0, -128}, true, false},
        Case{{-800, 0}, {-760, -172}, false, true}, Case{{750, 0}, {760, -172}, false, true},
        Case{{-688, 0}, {-688, -172}, false, false}, Case{{900, -400}, {760, -228}, true, true}}) {
    SCOPED_TRACE(fmt::format("({}, {})", test.point.x, test.point.y));
    const KivUIDecorate::Placement placed = KivUIDecorate::Place(test.point, panel, half);
    EXPECT_EQ(placed.position, test.position);
    EXPECT_EQ(placed.flipped, test.flipped);
    EXPECT_EQ(placed.clamped, test.clamped);
  }
}

TEST(ClickDecorateTest, APressThatMovesMoreThanTheSlopIsADrag) {
  EXPECT_TRUE(KivClickDecorate::IsTap({100, 100}, {100, 100}));
  EXPECT_TRUE(KivClickDecorate::IsTap({100, 100}, {107, 101}));  // 50 squared pixels
  EXPECT_FALSE(KivClickDecorate::IsTap({100, 100}, {108, 100}));
  EXPECT_FALSE(KivClickDecorate::IsTap({100, 100}, {94, 95}));
}

}  // namespace
}  // namespace KivFramework
