// Places rectangles of whole-pixel sizes on one page of fixed size. It keeps a list of free areas, which may
// overlap one another; a size that fits nowhere is dropped, so the caller packs it onto its next page.
#pragma once

#include <memory>
#include <vector>

namespace KivFramework {

// A rectangle; right and bottom are its far edges in x and in y.
class KivDynIntegerRectangle {
 public:
  KivDynIntegerRectangle() = default;
  KivDynIntegerRectangle(int x, int y, int width, int height)
      : x(x), y(y), width(width), height(height), right(x + width), bottom(y + height) {}

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int right = 0;
  int bottom = 0;
  int id = 0;
};

// A size waiting to be packed.
class KivDynSortableSize {
 public:
  KivDynSortableSize(int width, int height, int id) : width(width), height(height), id(id) {}

  int width;
  int height;
  int id;
};

class ListExtension {
 public:
  // Takes the last element off a list that is not empty.
  template <class T>
  static T Pop(std::vector<T>& list) {
    T last = std::move(list.back());
    list.pop_back();
    return last;
  }
};

class RectanglePacker {
 public:
  using Rect = std::shared_ptr<KivDynIntegerRectangle>;
  using Size = std::shared_ptr<KivDynSortableSize>;

  RectanglePacker(int width, int height, int padding = 0);

  void reset(int width, int height, int padding = 0);
  void insertRectangle(int width, int height, int id);
  // Packs every waiting size, the widest first when sort is set, else the last inserted first. Returns
  // rectangleCount.
  int packRectangles(bool sort = true);

  int rectangleCount() const { return static_cast<int>(mInsertedRectangles.size()); }
  // Copies x, y, width and height of the placed rectangle at index.
  KivDynIntegerRectangle& getRectangle(int index, KivDynIntegerRectangle& rectangle) const;
  int getRectangleId(int index) const { return mInsertedRectangles.at(index)->id; }
  int packedWidth() const { return mPackedWidth; }
  int packedHeight() const { return mPackedHeight; }
  int padding() const { return mPadding; }
  // The free areas, for tests and debugging.
  const std::vector<Rect>& freeAreas() const { return mFreeAreas; }

 private:
  int getFreeAreaIndex(int width, int height) const;
  void generateNewFreeAreas(const Rect& target, std::vector<Rect>& areas, std::vector<Rect>& results);
  void generateDividedAreas(const Rect& divider, const Rect& area, std::vector<Rect>& results);
  void filterSelfSubAreas(std::vector<Rect>& areas);
  Rect allocateRectangle(int x, int y, int width, int height);
  void freeRectangle(Rect rectangle);
  Size allocateSize(int width, int height, int id);
  void freeSize(Size size);

  int mWidth = 0;
  int mHeight = 0;
  int mPadding = 8;
  int mPackedWidth = 0;
  int mPackedHeight = 0;
  std::vector<Size> mInsertList;
  std::vector<Rect> mInsertedRectangles;
  std::vector<Rect> mFreeAreas;
  std::vector<Rect> mNewFreeAreas;
  Rect mOutsideRectangle;
  std::vector<Size> mKivDynSortableSizeStack;
  std::vector<Rect> mRectangleStack;
};

}  // namespace KivFramework
