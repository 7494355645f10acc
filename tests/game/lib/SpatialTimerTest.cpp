/*
 * Checks the spatial helpers and the time-driven components of the game library. The quadtree and
 * grid tests are plain calls on rectangles and cells and need no engine. The timer, button,
 * resolution and frame rate tests run on EngineTest, build nodes from JSON where they need them,
 * and let frames or seconds pass before reading the result. The resolution test also feeds its
 * frame rates in by hand, so its steps do not depend on how fast frames really run.
 */
#include <gtest/gtest.h>

#include "game/lib/debug/FrameRate.h"
#include "game/lib/ui/KivButton.h"
#include "game/lib/utility/KivGrid.h"
#include "game/lib/utility/KivQuadtree.h"
#include "game/lib/utility/KivTimer.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

// A minimal tree item with a fixed rectangle. The tree holds pointers to items, so each one must
// stay alive for as long as it is in a tree.
struct Item : IKivQuadtreeNode {
  Item(std::string id, Rect rect) : id(std::move(id)), rect(rect) {}
  Rect GetNodeRect() const override { return rect; }
  std::string GetID() const override { return id; }
  std::string id;
  Rect rect;
};

TEST(KivQuadtreeTest, LeavesFollowTheChildOrderAndItemsAreFoundOnce) {
  auto tree = KivQuadtree::CreateQuadTree({0, 0, 100, 100}, 1);
  const auto leaves = tree->GetTreesInRect({0, 0, 100, 100});
  ASSERT_EQ(leaves.size(), 4u);
  // The order is bottom left, top left, top right, bottom right, taking y as up; a leaf's id is
  // its index in it.
  const std::vector<Vec2> corners{{0, 0}, {0, 50}, {50, 50}, {50, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(leaves[i]->id, i);
    EXPECT_EQ(leaves[i]->treeRect.Min(), corners[i]);
  }
  // Spans 40 to 60 both ways, so it crosses the centre at (50, 50) and belongs to all four leaves;
  // a query over all of them must still return it once.
  Item middle("m", {40, 40, 20, 20});
  Item corner("c", {5, 5, 10, 10});
  tree->AddNode(&middle);
  tree->AddNode(&corner);
  for (auto* leaf : leaves) EXPECT_EQ(std::count(leaf->nodes->begin(), leaf->nodes->end(), &middle), 1);
  EXPECT_EQ(tree->GetNodesInRect({0, 0, 100, 100}).size(), 2u);
  // The query lies within the leaf at (50, 50), which holds the middle item but not the corner
  // one, whose 5 to 15 stays in the first leaf.
  EXPECT_EQ(tree->GetNodesInRect({60, 60, 10, 10}), (std::unordered_set<IKivQuadtreeNode*>{&middle}));
  // Touching edges meet.
  EXPECT_EQ(tree->GetTreesInRect({100, 100, 5, 5}).size(), 1u);
  tree->DeleteNode(&middle);
  EXPECT_EQ(tree->GetNodesInRect({60, 60, 10, 10}).size(), 0u);
  tree->ClearAllNode();
  EXPECT_EQ(tree->GetNodesInRect({0, 0, 100, 100}).size(), 0u);

  // A tree of depth 0 is one leaf, which keeps what it is given.
  auto single = KivQuadtree::CreateQuadTree({0, 0, 10, 10}, 0);
  // Lies wholly outside the 10 by 10 tree: a lone leaf does not test the rectangle of what it is
  // given.
  Item far("f", {50, 50, 5, 5});
  single->AddNode(&far);
  EXPECT_EQ(single->nodes->size(), 1u);
  single->DeleteNode(&far);
  EXPECT_TRUE(single->nodes->empty());

  // A deeper tree numbers its 16 leaves from 0 again.
  auto deep = KivQuadtree::CreateQuadTree({0, 0, 64, 64}, 2);
  const auto all = deep->GetTreesInRect({0, 0, 64, 64});
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all.front()->id, 0);
  EXPECT_EQ(all.back()->id, 15);
  std::vector<KivQuadtreeLine> lines;
  deep->DrawDebug({0, 0, 10, 10}, lines);
  EXPECT_EQ(lines.size(), 16u * 8 + 4);
}

TEST(KivGridTest, IdsAndArithmetic) {
  EXPECT_EQ(KivGrid::MakeId(3, 2, true), 297);
  EXPECT_EQ(KivGrid::MakeId(3, 2, false), 203);
  EXPECT_EQ(KivGrid(3, 2).GetHashCode(), 203);
  KivGrid cell(-3, 4);
  // Abs changes the cell in place and returns that same cell, so the lines below start from (3,
  // 4).
  EXPECT_EQ(&cell.Abs(), &cell);
  EXPECT_EQ(cell, KivGrid(3, 4));
  EXPECT_EQ(KivGrid::Add(cell, KivGrid::One()), KivGrid(4, 5));
  EXPECT_EQ(cell.Sub(KivGrid::One()), KivGrid(2, 3));
  // Division is by component and drops the remainder: 7 / 2 is 3 and 9 / 4 is 2.
  EXPECT_EQ(KivGrid(7, 9) / KivGrid(2, 4), KivGrid(3, 2));
  EXPECT_EQ(KivGrid(7, 9) * KivGrid(2, 4), KivGrid(14, 36));
  // A null right side leaves the left one as it is.
  EXPECT_EQ(Minus(KivGrid(7, 9), nullptr), KivGrid(7, 9));
  EXPECT_FALSE(KivGrid(1, 1).Equals(nullptr));
  KivRectangle rect(1, 2, 3, 4);
  // The width has one store: setting it through the rectangle must show in its size too.
  rect.SetWidth(8);
  EXPECT_EQ(rect.Width(), 8);
  EXPECT_EQ(rect.size.width, 8);
}

class KivTimerTest : public EngineTest {};

TEST_F(KivTimerTest, ADelayedTimerFiresItsCountAndGoes) {
  KivTimer* timer = KivTimer::Instance();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isRun);
  std::vector<double> fired;
  // One second apart, three calls, after a delay of 2 s: nothing by 1.9 s, the first by 2.1 s, all
  // three by 8.1 s.
  timer->SetTimer([&] { fired.push_back(Time::Now()); }, this, 1, 3, 2);
  int forever = 0;
  const auto id = timer->SetTimer([&] { ++forever; }, &forever, 0.5f, KivTimer::RepeatForever, 0);
  Wait(1.9f);
  EXPECT_TRUE(fired.empty());
  Wait(0.2f);
  ASSERT_EQ(fired.size(), 1u);
  Wait(6);
  EXPECT_EQ(fired.size(), 3u);
  // The timer that used up its three calls has removed itself; only the endless one is left.
  EXPECT_EQ(timer->Count(), 1u);
  EXPECT_GE(forever, 15);
  timer->CloseTimer(id);
  const int seen = forever;
  Wait(2);
  EXPECT_EQ(forever, seen);
  EXPECT_EQ(timer->Count(), 0u);

  timer->SetTimer([&] { ++forever; }, &forever, 0.1f, KivTimer::RepeatForever, 0);
  // A stop drops the pending timers instead of pausing them, so starting again brings no further
  // call.
  timer->StopTimer(false);
  timer->StartTimer();
  Wait(1);
  EXPECT_EQ(forever, seen);
  EXPECT_EQ(KivTimer::Instance(), timer);
}

TEST_F(KivTimerTest, TheTestComponentBindsItsButton) {
  Node* node = Make(R"({"name": "b", "KivButton": {}, "Test": {}})");
  // The component needs its first frame before the button's callback is bound.
  Frames();
  EXPECT_TRUE(static_cast<bool>(node->GetComponent<KivButton>()->callFunc));
  node->GetComponent<KivButton>()->callFunc(KivButtonEvent::Click);
}

class FrameRateTest : public EngineTest {};

TEST_F(FrameRateTest, SlowSecondsLowerTheResolutionStepByStep) {
  // Set before the node is made, because the steps are 90, 80 and 70 percent of this width: 972,
  // 864 and 756. The first is applied at once, and the height keeps the ratio.
  Screen::SetSize({1080, 1920});
  Node* node = Make(R"({"name": "watch", "DynamicResolution": {}})");
  Frames();
  auto* dynamic = node->GetComponent<DynamicResolution>();
  EXPECT_EQ(dynamic->resolutionWidths, (std::array<int, 3>{972, 864, 756}));
  EXPECT_EQ(Screen::Size(), Vec2(972, 1728));
  EXPECT_TRUE(Logged("强制降低分辨率 目标分辨率为：972 1728  当前分辨率：1080 1920"));

  for (int i = 0; i < 4; ++i) dynamic->SetResolutionReduce(30);
  // One good reading empties the list, so the slow ones before it do not count towards the next
  // step.
  dynamic->SetResolutionReduce(55);
  EXPECT_TRUE(dynamic->fpsList.empty());
  // Five slow readings in a row lower the width by one step and leave two in the list, so three
  // more are enough for the step after it.
  for (int i = 0; i < 5; ++i) dynamic->SetResolutionReduce(30);
  EXPECT_EQ(Screen::Size(), Vec2(864, 1536));
  EXPECT_EQ(dynamic->fpsList.size(), 2u);
  for (int i = 0; i < 3; ++i) dynamic->SetResolutionReduce(30);
  EXPECT_EQ(Screen::Size(), Vec2(756, 1344));
  // 756 is the last step: further slow readings change nothing, and the list must not keep
  // growing.
  for (int i = 0; i < 9; ++i) dynamic->SetResolutionReduce(30);
  EXPECT_EQ(Screen::Size(), Vec2(756, 1344));
  EXPECT_LE(dynamic->fpsList.size(), 4u);
}

TEST_F(FrameRateTest, TheCounterMeasuresOverItsWindow) {
  Node* node = Make(R"({"name": "fps", "FPSCounter": {}})");
  EXPECT_EQ(FPSCounter::targetFrameRate, 60);
  auto* counter = node->GetComponent<FPSCounter>();
  Frames();
  Wait(1.0f);
  EXPECT_NEAR(counter->_finalFPS, 60, 1.5);
  EXPECT_TRUE(counter->Text().starts_with("FPS: 6"));
  // Text formats the field as it stands at the call, with two decimals, so a value set by hand
  // gives an exact string.
  counter->_finalFPS = 60;
  EXPECT_EQ(counter->Text(), "FPS: 60.00");
}

}  // namespace
}  // namespace KivFramework
