/*
 * Checks that rows, columns and grids place their children and that fitters size nodes to their
 * content. A test changes the tree, lets a frame pass and reads sizes and positions, which are
 * measured from each node's pivot. A layout that merely counts its runs shows when no work is
 * done.
 */
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

class CountingLayout : public Layout {
 public:
  int runs = 0;

 protected:
  void Arrange() override { ++runs; }
};

TEST_F(LayoutTest, ARowFollowsItsChildren) {
  Node* row = Add(R"({"name": "row", "pivot": "left", "RowLayout": {"spacing": 10, "padding": [5, 0, 15, 0]},
    "SizeFitter": {}, "children": [
      {"name": "a", "size": [100, 40]}, {"name": "b", "size": [50, 80], "pivot": [0, 1]}]})");
  Node* a = row->Find("a");
  Node* b = row->Find("b");
  Frames();
  // The width is 5 + 100 + 10 + 50 + 15, and the height is that of the tallest child. The row's
  // pivot is its left edge, so the first child's middle lies at 5 + 50.
  EXPECT_THAT(row->Size(), IsNear(180, 80));
  EXPECT_THAT(a->LocalPosition(), IsNear(55, 0));
  EXPECT_THAT(b->LocalPosition(), IsNear(115, 40));

  b->SetSiblingIndex(0);
  Frames();
  EXPECT_THAT(a->LocalPosition(), IsNear(115, 0));
  b->SetActive(false);
  Frames();
  EXPECT_THAT(row->Size(), IsNear(120, 40));
  a->Destroy();
  Frames();
  EXPECT_THAT(row->Size(), IsNear(20, 0));
}

TEST_F(LayoutTest, NestedFittersSettleInOneFrameAndThenRest) {
  Node* column = Add(R"({"name": "column", "size": [300, 0], "ColumnLayout": {"stretch": true},
    "SizeFitter": {"axis": "vertical"}, "children": [
      {"name": "text", "Label": {"text": "short"}, "SizeFitter": {"axis": "vertical"}},
      {"name": "grid", "GridLayout": {"cell": [140, 50], "spacing": 20, "align": "top-left"},
       "SizeFitter": {"axis": "vertical"}, "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}]}]})");
  auto* counter = column->AddComponent<CountingLayout>();
  Frames();
  // One line of text takes 45. Two cells of 140 with a gap of 20 just fill the 300, so three cells
  // need two rows, 50 + 20 + 50 = 120.
  EXPECT_THAT(column->Size(), IsNear(300, 45 + 120));
  EXPECT_THAT(column->Find("grid/2")->LocalPosition(), IsNear(-80, -35));

  column->Find<Label>("text")->SetText("long enough for two lines");
  Frames();
  EXPECT_THAT(column->Size(), IsNear(300, 90 + 120));

  const int runs = counter->runs;
  const auto revision = canvas->Revision();
  Frames(5);
  EXPECT_EQ(canvas->Revision(), revision);
  // Scale does not change a node's size, so it must not set off another layout run.
  column->Find("text")->SetLocalScale(2);
  Frames();
  EXPECT_EQ(counter->runs, runs);
}

TEST_F(LayoutTest, RebuildNowWorksWhileHidden) {
  Node* grid =
      Add(R"({"name": "grid", "active": false, "GridLayout": {"cell": 100, "rows": 2}, "SizeFitter": {},
    "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}]})");
  Layout::RebuildNow(grid);
  EXPECT_THAT(grid->Size(), IsNear(300, 200));
  // Given rows are filled column by column: five cells need three columns, and the second cell
  // lies under the first.
  EXPECT_THAT(grid->Find("1")->LocalPosition(), IsNear(-100, -50));
}

}  // namespace
}  // namespace engine
