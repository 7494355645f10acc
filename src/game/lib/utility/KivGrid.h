// Small geometry records in whole numbers: points, grid cells, ranges, rectangles and sizes.
#pragma once

#include <memory>

namespace KivFramework {

class KivPoint {
 public:
  KivPoint() = default;
  KivPoint(int x, int y) : x(x), y(y) {}
  KivPoint Clone() const { return *this; }

  int x = 0;
  int y = 0;
};

// A point used as a cell of a grid; its id packs x and y as x + y × 100.
class KivGrid : public KivPoint {
 public:
  using KivPoint::KivPoint;

  static KivGrid Create(int x, int y) { return {x, y}; }
  static KivGrid One() { return {1, 1}; }
  static KivGrid Zero() { return {0, 0}; }
  static KivGrid Add(const KivGrid& a, const KivGrid& b) { return {a.x + b.x, a.y + b.y}; }
  static KivGrid Sub(const KivGrid& a, const KivGrid& b) { return {a.x - b.x, a.y - b.y}; }
  // With filpY the column counts from the right: 100 - x.
  static int MakeId(int x, int y, bool filpY) { return (filpY ? 100 - x : x) + y * 100; }

  // In place.
  KivGrid& Add(const KivGrid& other) {
    x += other.x;
    y += other.y;
    return *this;
  }
  KivGrid& Sub(const KivGrid& other) {
    x -= other.x;
    y -= other.y;
    return *this;
  }
  KivGrid& Abs() {
    x = x < 0 ? -x : x;
    y = y < 0 ? -y : y;
    return *this;
  }
  KivGrid Clone() const { return *this; }
  bool Equals(const KivGrid* other) const { return other != nullptr && other->x == x && other->y == y; }
  bool operator==(const KivGrid& other) const { return Equals(&other); }
  int GetHashCode() const { return ID(); }
  int ID() const { return x + y * 100; }

  KivGrid operator-(const KivGrid& other) const { return {x - other.x, y - other.y}; }
  KivGrid operator*(const KivGrid& other) const { return {x * other.x, y * other.y}; }
  // A zero component of the divisor keeps the left operand's component, as a missing divisor keeps it whole.
  KivGrid operator/(const KivGrid& other) const {
    return {other.x != 0 ? x / other.x : x, other.y != 0 ? y / other.y : y};
  }
};

// A missing operand gives the left one.
inline KivGrid Minus(const KivGrid& a, const KivGrid* b) {
  return b != nullptr ? a - *b : a;
}
inline KivGrid Times(const KivGrid& a, const KivGrid* b) {
  return b != nullptr ? a * *b : a;
}
inline KivGrid Divided(const KivGrid& a, const KivGrid* b) {
  return b != nullptr ? a / *b : a;
}

class KivRange {
 public:
  KivRange() = default;
  KivRange(KivPoint start, KivPoint end) : start(start), end(end) {}
  KivRange(int startX, int startY, int endX, int endY) : start(startX, startY), end(endX, endY) {}

  KivPoint start;
  KivPoint end;
};

class KivSize {
 public:
  KivSize() = default;
  KivSize(int width, int height) : width(width), height(height) {}

  int width = 0;
  int height = 0;
};

class KivSizeF {
 public:
  KivSizeF() = default;
  KivSizeF(float width, float height) : width(width), height(height) {}

  float width = 0;
  float height = 0;
};

class KivRectangle {
 public:
  KivRectangle() = default;
  KivRectangle(KivPoint pos, KivSize size) : pos(pos), size(size) {}
  KivRectangle(int x, int y, int width, int height) : pos(x, y), size(width, height) {}

  int X() const { return pos.x; }
  int Y() const { return pos.y; }
  int Width() const { return size.width; }
  int Height() const { return size.height; }
  void SetX(int value) { pos.x = value; }
  void SetY(int value) { pos.y = value; }
  void SetWidth(int value) { size.width = value; }
  void SetHeight(int value) { size.height = value; }

  KivPoint pos;
  KivSize size;
};

class KivReg {};

}  // namespace KivFramework
