/*
 * Packs by splitting free space: insertRectangle queues sizes, and packRectangles takes them one
 * at a time, has getFreeAreaIndex choose a free area and puts the rectangle in that area's top
 * left corner. generateNewFreeAreas then replaces each free area the rectangle reaches with the
 * strips left around it. Rectangle and size objects are recycled through two stacks, so an object
 * handed to freeRectangle or freeSize must no longer be in use elsewhere. Placed rectangles stay
 * until reset.
 */
#include "game/map/dynAtlas/RectanglePacker.h"

#include <algorithm>

namespace KivFramework {

namespace {

// Removes element i by putting the last one in its place; the order is not kept.
template <class T>
void RemoveBySwap(std::vector<T>& list, std::size_t i) {
  // When i was the last index, the pop has already removed it and nothing is written back.
  T last = ListExtension::Pop(list);
  if (i < list.size()) list[i] = std::move(last);
}

}  // namespace

// The outside rectangle starts at x = width + 1, right of every free area on a page this wide, so
// the first area that fits beats it in getFreeAreaIndex.
RectanglePacker::RectanglePacker(int width, int height, int padding)
    : mOutsideRectangle(std::make_shared<KivDynIntegerRectangle>(width + 1, height + 1, 0, 0)) {
  reset(width, height, padding);
}

void RectanglePacker::reset(int width, int height, int padding) {
  while (!mInsertedRectangles.empty()) freeRectangle(ListExtension::Pop(mInsertedRectangles));
  while (!mFreeAreas.empty()) freeRectangle(ListExtension::Pop(mFreeAreas));
  mWidth = width;
  mHeight = height;
  mPackedWidth = 0;
  mPackedHeight = 0;
  // The whole page is the first free area, so mWidth and mHeight must be set before this.
  mFreeAreas.push_back(allocateRectangle(0, 0, mWidth, mHeight));
  while (!mInsertList.empty()) freeSize(ListExtension::Pop(mInsertList));
  mPadding = padding;
}

// Leaves right, bottom and id of the caller's rectangle as they were. An index out of range throws
// std::out_of_range.
KivDynIntegerRectangle& RectanglePacker::getRectangle(int index, KivDynIntegerRectangle& rectangle) const {
  const auto& placed = *mInsertedRectangles.at(index);
  rectangle.x = placed.x;
  rectangle.y = placed.y;
  rectangle.width = placed.width;
  rectangle.height = placed.height;
  return rectangle;
}

void RectanglePacker::insertRectangle(int width, int height, int id) {
  mInsertList.push_back(allocateSize(width, height, id));
}

int RectanglePacker::packRectangles(bool sort) {
  if (sort) {
    // Ascending order, because Pop takes from the end and so yields the widest first. Equal widths
    // come in no fixed order.
    std::sort(mInsertList.begin(), mInsertList.end(),
              [](const Size& a, const Size& b) { return a->width < b->width; });
  }
  while (!mInsertList.empty()) {
    Size size = ListExtension::Pop(mInsertList);
    const int index = getFreeAreaIndex(size->width, size->height);
    if (index >= 0) {
      const Rect area = mFreeAreas[index];
      // The target has the bare size; padding is added only to the space cut from the free areas.
      Rect target = allocateRectangle(area->x, area->y, size->width, size->height);
      target->id = size->id;
      generateNewFreeAreas(target, mFreeAreas, mNewFreeAreas);
      while (!mNewFreeAreas.empty()) mFreeAreas.push_back(ListExtension::Pop(mNewFreeAreas));
      mInsertedRectangles.push_back(target);
      mPackedWidth = std::max(mPackedWidth, target->right);
      mPackedHeight = std::max(mPackedHeight, target->bottom);
    }
    freeSize(std::move(size));
  }
  // Counts everything placed since the last reset, not just in this call.
  return rectangleCount();
}

// Picks the leftmost area that fits, or -1 when there is none. Among areas with the same x, the
// one nearest the end of the list wins.
int RectanglePacker::getFreeAreaIndex(int width, int height) const {
  const KivDynIntegerRectangle* best = mOutsideRectangle.get();
  int index = -1;
  const int paddedWidth = width + mPadding;
  const int paddedHeight = height + mPadding;
  for (int i = static_cast<int>(mFreeAreas.size()) - 1; i >= 0; --i) {
    const KivDynIntegerRectangle& area = *mFreeAreas[i];
    // An area that starts within the packed region borders placed rectangles, so it needs the padding.
    const bool padded = area.x < mPackedWidth || area.y < mPackedHeight;
    // On an empty page the packed size is 0, so no padding is asked for: with padding 2, a 100x100
    // size still fits a 100x100 page.
    const int w = padded ? paddedWidth : width;
    const int h = padded ? paddedHeight : height;
    if (area.x < best->x && w <= area.width && h <= area.height) {
      index = i;
      // A size that exactly fills the shorter side of an area ends the search at once, even if an
      // area further left is still to come.
      if ((w == area.width && area.width <= area.height && area.right < mWidth) ||
          (h == area.height && area.height <= area.width)) {
        break;
      }
      best = &area;
    }
  }
  return index;
}

void RectanglePacker::generateNewFreeAreas(const Rect& target, std::vector<Rect>& areas,
                                           std::vector<Rect>& results) {
  const int x = target->x;
  const int y = target->y;
  // The extra 1 also catches areas that only touch the padded target. With right 10 and padding 2,
  // an area starting at x = 12 is taken too. It is rebuilt whole among the results, where the
  // filter can drop new strips lying inside it.
  const int right = target->right + 1 + mPadding;
  const int bottom = target->bottom + 1 + mPadding;
  Rect divider = mPadding == 0 ? target : nullptr;
  // Runs backwards, so the element RemoveBySwap moves into slot i has already been checked.
  for (int i = static_cast<int>(areas.size()) - 1; i >= 0; --i) {
    const Rect area = areas[i];
    if (!(x >= area->right || right <= area->x || y >= area->bottom || bottom <= area->y)) {
      if (!divider)
        divider =
            allocateRectangle(target->x, target->y, target->width + mPadding, target->height + mPadding);
      generateDividedAreas(divider, area, results);
      RemoveBySwap(areas, static_cast<std::size_t>(i));
    }
  }
  // With no padding the divider is the placed target itself, which must not go back to the pool.
  if (divider && divider != target) freeRectangle(divider);
  filterSelfSubAreas(results);
}

// Cuts up to four strips, each spanning the full height or width of the area, so they may overlap.
// An area of 100x100 at 0,0 with a 30x20 divider in its corner gives 70x100 at 30,0 and 100x80 at
// 0,20.
void RectanglePacker::generateDividedAreas(const Rect& divider, const Rect& area,
                                           std::vector<Rect>& results) {
  int count = 0;
  const int rightDelta = area->right - divider->right;
  if (rightDelta > 0) {
    results.push_back(allocateRectangle(divider->right, area->y, rightDelta, area->height));
    ++count;
  }
  const int leftDelta = divider->x - area->x;
  if (leftDelta > 0) {
    results.push_back(allocateRectangle(area->x, area->y, leftDelta, area->height));
    ++count;
  }
  const int bottomDelta = area->bottom - divider->bottom;
  if (bottomDelta > 0) {
    results.push_back(allocateRectangle(area->x, divider->bottom, area->width, bottomDelta));
    ++count;
  }
  const int topDelta = divider->y - area->y;
  if (topDelta > 0) {
    results.push_back(allocateRectangle(area->x, area->y, area->width, topDelta));
    ++count;
  }
  if (count == 0 && (divider->width < area->width || divider->height < area->height)) {
    results.push_back(area);
  } else {
    freeRectangle(area);
  }
}

// Drops each area that lies inside another. Of two equal areas one survives, because the first is
// removed before the second is compared.
void RectanglePacker::filterSelfSubAreas(std::vector<Rect>& areas) {
  for (int i = static_cast<int>(areas.size()) - 1; i >= 0; --i) {
    const Rect filtered = areas[i];
    for (int j = static_cast<int>(areas.size()) - 1; j >= 0; --j) {
      if (i == j) continue;
      const Rect& area = areas[j];
      if (filtered->x >= area->x && filtered->y >= area->y && filtered->right <= area->right &&
          filtered->bottom <= area->bottom) {
        freeRectangle(filtered);
        RemoveBySwap(areas, static_cast<std::size_t>(i));
        break;
      }
    }
  }
}

RectanglePacker::Rect RectanglePacker::allocateRectangle(int x, int y, int width, int height) {
  if (mRectangleStack.empty()) return std::make_shared<KivDynIntegerRectangle>(x, y, width, height);
  Rect rectangle = ListExtension::Pop(mRectangleStack);
  rectangle->x = x;
  rectangle->y = y;
  rectangle->width = width;
  rectangle->height = height;
  // These are plain fields, so a recycled rectangle needs them worked out again. Its id is left
  // over from earlier use; packRectangles sets it for placed ones.
  rectangle->right = x + width;
  rectangle->bottom = y + height;
  return rectangle;
}

void RectanglePacker::freeRectangle(Rect rectangle) {
  mRectangleStack.push_back(std::move(rectangle));
}

RectanglePacker::Size RectanglePacker::allocateSize(int width, int height, int id) {
  if (mKivDynSortableSizeStack.empty()) return std::make_shared<KivDynSortableSize>(width, height, id);
  Size size = ListExtension::Pop(mKivDynSortableSizeStack);
  size->width = width;
  size->height = height;
  size->id = id;
  return size;
}

void RectanglePacker::freeSize(Size size) {
  mKivDynSortableSizeStack.push_back(std::move(size));
}

}  // namespace KivFramework
