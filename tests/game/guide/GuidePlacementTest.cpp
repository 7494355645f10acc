// Where the guide's speech, its tail and the spotlight's arrow stand, from rectangles alone.
#include <fmt/format.h>

#include "game/guide/KivGuidePlacement.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

using Place = KivGuidePlacement;

// A 1000 by 600 screen; a 400 by 100 box whose place is the middle of its bottom edge, a head of 100 standing
// up from its top left and a tail of 40 by 20 hanging under its left part.
const Rect kScreen{0, 0, 1000, 600};
const Place::Speech kSpeech{{-200, 0, 400, 100}, Rect{-190, 80, 100, 100}, Rect{-150, -15, 40, 20}, 10};
const std::vector<Vec2> kPlaces{{250, 30}, {250, 400}, {750, 30}, {750, 400}};  // bottom left first

TEST(GuidePlacementTest, TheSpeechTakesTheFirstPlaceOrAMoveOffThatKeepsClearOfTheMostItCan) {
  struct Case {
    const char* what;
    std::vector<std::vector<Rect>> keepOff;
    Vec2 place;
    bool clear;
  };
  const Rect cornerCell{100, 60, 80, 80};  // under the bottom left place's box
  const Rect buttonRow{0, 0, 420, 60};     // round buttons at the bottom left
  const Rect rightHalf{520, 0, 480, 600};  // a board
  const Rect everything{0, 0, 1000, 600};
  for (const Case& test : {
           Case{"nothing in the way", {{}}, {250, 30}, true},
           // Lifted by 135, to 10 above the cell, where moving inward would take 140.
           Case{"a cell under the first place: lifted off it", {{cornerCell}}, {250, 165}, true},
           // The row is 45 above the tail's tip, a rise of 55 with the gap; moved inward the box would pass
           // the middle of the screen.
           Case{"a row of buttons: lifted off it", {{buttonRow}}, {250, 85}, true},
           Case{"the left half taken: the right", {{Rect{0, 0, 500, 600}}}, {750, 30}, true},
           Case{"the cell and a panel above it: lifted twice",
                {{cornerCell, Rect{0, 150, 500, 200}}},
                {250, 375},
                true},
           Case{"no place clear of the first set: the second", {{everything}, {rightHalf}}, {250, 30}, true},
           Case{"no place clear of any: the first candidate", {{everything}}, {250, 30}, false},
       }) {
    SCOPED_TRACE(test.what);
    const Place::SpeechPlace placed =
        Place::PlaceSpeech(kSpeech, kPlaces, test.keepOff, {}, std::nullopt, kScreen);
    EXPECT_EQ(placed.place, test.place);
    EXPECT_EQ(placed.clear, test.clear);
  }
  // A place that takes the speech off the screen is no place.
  EXPECT_EQ(Place::PlaceSpeech(kSpeech, {{100, 30}, {750, 30}}, {{}}, {}, std::nullopt, kScreen).place,
            Vec2(750, 30));
  // Of the places clear of the set, the one that covers the fewest of the others.
  const std::vector<Rect> fewest{Rect{0, 0, 100, 100}, Rect{400, 0, 100, 100}};
  EXPECT_EQ(Place::PlaceSpeech(kSpeech, kPlaces, {{}}, fewest, std::nullopt, kScreen).place, Vec2(250, 400));
}

TEST(GuidePlacementTest, TheTailFacesTheTargetAsNearAcrossAsTheEndsAndTheHeadAllow) {
  struct Case {
    const char* what;
    std::optional<Vec2> target;
    Rect tail;  // about the place (250, 30)
    bool up;
  };
  // The box spans 50 to 450 across and 30 to 130 up; the tail stays 60 in from either end and, on the top
  // edge, 20 past the head, which ends at 160.
  for (const Case& test : {
           Case{"no target: where the step puts it", std::nullopt, {-150, -15, 40, 20}, false},
           Case{"below, right of the box: at the right end", Vec2{900, 10}, {120, -15, 40, 20}, false},
           Case{"below, under the box: under it", Vec2{300, 10}, {30, -15, 40, 20}, false},
           Case{"beside, at the box's height: below, at the left end",
                Vec2{10, 100},
                {-160, -15, 40, 20},
                false},
           Case{"above, left: on top, past the head", Vec2{20, 500}, {-90, 95, 40, 20}, true},
           Case{"above, right: on top, at the right end", Vec2{990, 500}, {120, 95, 40, 20}, true},
       }) {
    SCOPED_TRACE(test.what);
    bool up = false;
    const std::optional<Rect> tail = Place::Tail(kSpeech, {250, 30}, test.target, up);
    ASSERT_TRUE(tail);
    EXPECT_EQ(*tail, test.tail);
    EXPECT_EQ(up, test.up);
  }
  // The placement turns the tail at every place it tries: with the tail on top, the box needs a lift of only
  // 120 off the cell.
  const Place::SpeechPlace placed =
      Place::PlaceSpeech(kSpeech, kPlaces, {{Rect{100, 60, 80, 80}}}, {}, Vec2{300, 550}, kScreen);
  EXPECT_EQ(placed.place, Vec2(250, 150));
  EXPECT_TRUE(placed.tailUp);
}

TEST(GuidePlacementTest, TheArrowComesFromTheFirstSideThatKeepsClearAndOnTheScreen) {
  struct Case {
    const char* what;
    int turns;
    std::vector<Rect> keepOff;
    Vec2 tip;
    int turned;
  };
  // A 100 by 50 target in the middle of the screen, an arrow of 40 by 60 pointing down and a gap of 5.
  const Rect target{450, 275, 100, 50};
  const Rect above{450, 325, 100, 100}, below{450, 175, 100, 100};
  for (const Case& test : {
           Case{"nothing around it: from above", 0, {}, {500, 330}, 0},
           Case{"a title above: from below", 0, {above}, {500, 270}, 2},
           Case{"texts above and below: from the left", 0, {above, below}, {445, 300}, 1},
           Case{
               "and on the left: from the right", 0, {above, below, Rect{300, 250, 150, 100}}, {555, 300}, 3},
           Case{"the step's own side first", 2, {}, {500, 270}, 2},
       }) {
    SCOPED_TRACE(test.what);
    const Place::Arrow arrow = Place::PlaceArrow(target, {40, 60}, test.turns, test.keepOff, kScreen, 5);
    EXPECT_EQ(arrow.tip, test.tip);
    EXPECT_EQ(arrow.turns, test.turned);
    EXPECT_TRUE(Place::Inside(arrow.rect, kScreen));
  }
  // At the top of the screen the arrow comes from below; with every side covered, from the first on it.
  const Rect top{450, 560, 100, 40};
  EXPECT_EQ(Place::PlaceArrow(top, {40, 60}, 0, {}, kScreen, 5).turns, 2);
  EXPECT_EQ(Place::PlaceArrow(top, {40, 60}, 0, {kScreen}, kScreen, 5).turns, 2);
  EXPECT_EQ(Place::ArrowAt(target, {40, 60}, 1, 5).rect, Rect(385, 280, 60, 40));
}

}  // namespace
}  // namespace KivFramework
