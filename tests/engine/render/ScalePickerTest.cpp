/*
 * Checks that a size changing with every frame is served by a few nearby sizes, and a resting one
 * exactly.
 */
#include "engine/render/ScalePicker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScalePickerTest, AnAnimationBorrowsFewSizesAndRestGetsItsOwn) {
  ScalePicker picker;
  FrameInfo frame;
  std::set<int> used;
  // 97 wishes may use at most 8 sizes.
  for (int wanted = 10; wanted <= 300; wanted += 3, ++frame.number) {
    const int size = picker.Pick(wanted, 128, frame);
    EXPECT_GE(size, wanted * 0.8);
    EXPECT_LE(size, wanted * 2);
    used.insert(size);
  }
  EXPECT_LE(used.size(), 8u);

  for (int i = 0; i < ScalePicker::kFramesToRest; ++i, ++frame.number)
    EXPECT_NE(picker.Pick(150, 128, frame), 150);
  EXPECT_EQ(picker.Pick(150, 128, frame), 150);
}

}  // namespace
}  // namespace engine
