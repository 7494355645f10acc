/*
 * Packs bitmaps into one texture, in rows called shelves that fill from left to right. Add asks
 * FindShelf for a place, writes the bitmap with its rim and returns the corner inside that rim.
 * Single pictures cannot be removed: Clear frees the whole page, after which earlier positions no
 * longer hold.
 */
#include "engine/render/AtlasPage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kShelfStep = 16;

constexpr int kWhiteSide = 2;

// The height of the shelf for pictures that high, their rims included.
int ShelfHeight(int height) {
  // Rounds up to a multiple of the step, so that pictures of similar height share shelves: 16
  // stays 16, 18 becomes 32.
  return (height + kShelfStep - 1) / kShelfStep * kShelfStep;
}

// The picture inside a rim that repeats its outermost pixels, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < result.height; ++y) {
    // For a bitmap 3 rows high the five rows come from 0, 0, 1, 2, 2. The bitmap must not be
    // empty.
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    result.At(0, y) = row[0];
    std::copy_n(row, bitmap.width, &result.At(1, y));
    result.At(result.width - 1, y) = row[bitmap.width - 1];
  }
  return result;
}

}  // namespace

AtlasPage::AtlasPage(int width, int height) : texture_(width, height) {
  Clear();
}

void AtlasPage::Clear() {
  shelves_.clear();
  // An empty page must have room for the patch, as the result is used unchecked.
  white_ = *Add(Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255}));
}

std::optional<Vec2> AtlasPage::Add(const Bitmap& bitmap) {
  Shelf* shelf = FindShelf(bitmap.width + 2, bitmap.height + 2);
  if (!shelf) return std::nullopt;
  const int x = shelf->used;
  texture_.Write(WithRim(bitmap), x, shelf->y);
  shelf->used += bitmap.width + 2;
  return Vec2(x + 1, shelf->y + 1);
}

// Counts the white patch's shelf as taken. On a page 256 high, 16 go to it, so a picture may be at
// most 238 high.
bool AtlasPage::Holds(int width, int height) const {
  return width + 2 <= texture_.Width() &&
         ShelfHeight(kWhiteSide + 2) + ShelfHeight(height + 2) <= texture_.Height();
}

AtlasPage::Shelf* AtlasPage::FindShelf(int width, int height) {
  const int shelfHeight = ShelfHeight(height);
  for (Shelf& shelf : shelves_) {
    // Up to half as much again is accepted: a picture that needs 32 may use a shelf of 48 but not
    // one of 64, which would waste too much.
    const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
    if (suits && shelf.used + width <= texture_.Width()) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (top + shelfHeight > texture_.Height() || width > texture_.Width()) return nullptr;
  // The pointer is good only until another shelf is added, which may move the vector.
  return &shelves_.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace engine
