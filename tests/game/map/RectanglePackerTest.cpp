/*
 * Checks the packer that places rectangles on a page, first on small pages whose layout can be
 * worked out by hand and then on random ones. Sizes are queued with insertRectangle under an id,
 * packRectangles places what fits, and the results are read back by index. Later batches go into
 * the space that is left until reset starts an empty page. Placed collects the results for the
 * tests that compare positions.
 */
#include "game/map/dynAtlas/RectanglePacker.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace KivFramework {
namespace {

// The index follows the order of placing, not of inserting, so the id is fetched along with it.
std::vector<KivDynIntegerRectangle> Placed(const RectanglePacker& packer) {
  std::vector<KivDynIntegerRectangle> placed;
  for (int i = 0; i < packer.rectangleCount(); ++i) {
    KivDynIntegerRectangle r;
    packer.getRectangle(i, r);
    // Edges are worked out here as the first position outside: x 0 and width 6 give right 6.
    r.right = r.x + r.width;
    r.bottom = r.y + r.height;
    r.id = packer.getRectangleId(i);
    placed.push_back(r);
  }
  return placed;
}

TEST(RectanglePackerTest, PlacesTheWidestFirstAndSplitsTheFreeArea) {
  RectanglePacker packer(10, 10, 0);
  packer.insertRectangle(4, 4, 0);
  packer.insertRectangle(6, 6, 1);
  EXPECT_EQ(packer.packRectangles(true), 2);
  const auto placed = Placed(packer);
  // The 6 by 6 goes first for its width although it was inserted second.
  EXPECT_EQ(packer.getRectangleId(0), 1);
  EXPECT_EQ(placed[0].x, 0);
  EXPECT_EQ(placed[0].y, 0);
  EXPECT_EQ(placed[1].id, 0);
  EXPECT_EQ(placed[1].x, 0);
  // The 6 by 6 leaves a strip below it and one to its right. The 4 by 4 fits both and goes into
  // the lower one, at y 6.
  EXPECT_EQ(placed[1].y, 6);

  RectanglePacker first(10, 10, 0);
  first.insertRectangle(6, 6, 1);
  first.packRectangles();
  // The two free areas overlap in the corner from 6, 6 to 10, 10. Each is as large as it can be,
  // so a rectangle placed in the shared corner must reduce both.
  ASSERT_EQ(first.freeAreas().size(), 2u);
  const auto& a = *first.freeAreas()[0];
  const auto& b = *first.freeAreas()[1];
  EXPECT_EQ((std::vector<int>{a.x, a.y, a.width, a.height}), (std::vector<int>{0, 6, 10, 4}));
  EXPECT_EQ((std::vector<int>{b.x, b.y, b.width, b.height}), (std::vector<int>{6, 0, 4, 10}));
}

TEST(RectanglePackerTest, DropsWhatDoesNotFitAndResets) {
  RectanglePacker packer(16, 16, 1);
  EXPECT_EQ(packer.packRectangles(), 0);
  packer.insertRectangle(16, 16, 0);  // no padding needed outside the packed region
  // Each of these two is one unit too long on one side, so neither may count as placed.
  packer.insertRectangle(17, 2, 1);
  packer.insertRectangle(2, 17, 2);
  EXPECT_EQ(packer.packRectangles(), 1);
  EXPECT_EQ(packer.getRectangleId(0), 0);
  packer.insertRectangle(1, 1, 3);  // the page is full
  // The result is the number of rectangles on the page so far, not of those added by this call, so
  // it stays 1.
  EXPECT_EQ(packer.packRectangles(), 1);
  EXPECT_EQ(packer.packRectangles(), 1);

  packer.reset(8, 8, 0);
  EXPECT_EQ(packer.rectangleCount(), 0);
  EXPECT_EQ(packer.packedWidth(), 0);
  // After a reset the whole page in its new size is one free area.
  ASSERT_EQ(packer.freeAreas().size(), 1u);
  EXPECT_EQ(packer.freeAreas()[0]->width, 8);
  EXPECT_EQ(packer.freeAreas()[0]->height, 8);

  // Without sorting the last inserted goes first.
  packer.insertRectangle(2, 2, 7);
  packer.insertRectangle(3, 3, 8);
  packer.packRectangles(false);
  EXPECT_EQ(packer.getRectangleId(0), 8);
}

TEST(RectanglePackerTest, WithPaddingARectangleNextToOthersNeedsTheGap) {
  RectanglePacker packer(10, 4, 1);
  packer.insertRectangle(5, 4, 0);
  packer.insertRectangle(5, 3, 1);  // would touch the first: 5 + 1 + 5 > 10
  EXPECT_EQ(packer.packRectangles(), 1);
  packer.insertRectangle(3, 3, 2);  // 3 + 1 fits the 4 left of the gap
  EXPECT_EQ(packer.packRectangles(), 2);
  const auto placed = Placed(packer);
  // The first rectangle ends at 5 and the padding takes one more, so the next starts at 6.
  EXPECT_EQ(placed[1].x, 6);
}

// Random pages, sizes and paddings: every placed rectangle stays on the page, keeps the padding from the
// others, carries an id that was inserted, and each id is placed at most once.
TEST(RectanglePackerTest, RandomSizesNeverOverlapOrLeaveThePage) {
  // The fixed seed gives the same rounds on every run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 random(20261229);
  for (int round = 0; round < 300; ++round) {
    const int width = std::uniform_int_distribution(1, 300)(random);
    const int height = std::uniform_int_distribution(1, 300)(random);
    const int padding = std::uniform_int_distribution(0, 3)(random);
    RectanglePacker packer(width, height, padding);
    int inserted = 0;
    // The batches share one packer, so later ones have to fit around what is already placed. A
    // batch may also be empty.
    for (int batch = 0; batch < 3; ++batch) {
      const int count = std::uniform_int_distribution(0, 60)(random);
      for (int i = 0; i < count; ++i) {
        // On small pages this goes beyond the page: a width of 10 allows up to 13. Such rectangles
        // must be dropped.
        const int w = std::uniform_int_distribution(1, width / 2 + 8)(random);
        const int h = std::uniform_int_distribution(1, height / 2 + 8)(random);
        // The number runs on through the batches, which keeps the ids unique within a round.
        packer.insertRectangle(w, h, inserted++);
      }
      // Even rounds sort by width, odd ones do not, so both orders are covered.
      packer.packRectangles(round % 2 == 0);
    }
    const auto placed = Placed(packer);
    std::set<int> ids;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const auto& a = placed[i];
      SCOPED_TRACE(testing::Message()
                   << "round " << round << " page " << width << "x" << height << " pad " << padding
                   << " rect " << a.x << "," << a.y << " " << a.width << "x" << a.height);
      EXPECT_GE(a.x, 0);
      EXPECT_GE(a.y, 0);
      EXPECT_LE(a.right, width);
      EXPECT_LE(a.bottom, height);
      // The insertion reports false when the id is already in the set, that is, when it was placed
      // twice.
      EXPECT_TRUE(ids.insert(a.id).second);
      EXPECT_LT(a.id, inserted);
      EXPECT_TRUE(packer.packedWidth() >= a.right && packer.packedHeight() >= a.bottom);
      for (std::size_t j = 0; j < i; ++j) {
        const auto& b = placed[j];
        // A gap along one axis is enough. With padding 1 and b ending at 5, a may start at 6 but
        // not at 5.
        const bool apart = a.x >= b.right + padding || b.x >= a.right + padding ||
                           a.y >= b.bottom + padding || b.y >= a.bottom + padding;
        EXPECT_TRUE(apart) << "meets " << b.x << "," << b.y << " " << b.width << "x" << b.height;
      }
    }
  }
}

}  // namespace
}  // namespace KivFramework
