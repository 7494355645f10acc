// Rows, columns and grids. They place the active children in order, anchored to the top left; a child's
// scale does not count.
//   "RowLayout": {"spacing": 12}
//   "ColumnLayout": {"spacing": 8, "padding": [20, 10, 20, 10], "align": "top", "stretch": true}
//   "GridLayout": {"cell": [150, 150], "spacing": [10, 20], "columns": 4, "align": "top-left"}
//   padding   one number or [left, top, right, bottom]
//   align     where the children sit together; "center" by default (see Alignment.h)
//   stretch   children take the row's height or the column's width; otherwise they keep their sizes
//   columns   0, the default, for as many as fit; or give "rows" to fill column by column
#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

namespace engine {

class LayoutGroup : public Layout, public Measurable {
 public:
  void Describe(Fields& fields) override;
  // Left, top, right, bottom; setting it lays the group out again.
  Vec4 GetPadding() const { return padding_; }
  void SetPadding(Vec4 padding) {
    padding_ = padding;
    Invalidate(GetNode());
  }

 protected:
  std::vector<Node*> Items() const;
  Vec2 Padding() const { return {padding_.x + padding_.z, padding_.y + padding_.w}; }
  // Where content of that size starts, measured right and down from the top left corner.
  Vec2 Start(Vec2 content) const;
  static void Place(Node& item, Vec2 start, Vec2 size);

 private:
  Vec4 padding_{0};
  Align align_ = Align::Center;
};

// A row or a column.
class LineLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  // Horizontal for a row, vertical for a column; setting it lays the group out again.
  Axis GetAxis() const { return along_ == 0 ? Axis::Horizontal : Axis::Vertical; }
  void SetAxis(Axis axis);

  Vec2 PreferredSize(float width) const override;
  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(Axis axis) : along_(static_cast<int>(axis)) {}
  void Arrange() override;

 private:
  Vec2 ContentSize(const std::vector<Node*>& items) const;

  int along_;
  float spacing_ = 0;
  bool stretch_ = false;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(Axis::Horizontal) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Axis::Vertical) {}
};

class GridLayout : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cell_; }
  Vec2 Spacing() const { return spacing_; }
  // Columns and rows as a template gives them (0 for as many as fit); setting them lays the grid out again.
  glm::ivec2 GetShape() const { return {columns_, rows_}; }
  void SetShape(glm::ivec2 shape);

  Vec2 PreferredSize(float width) const override;
  // What `count` cells would take up in that width, padding included, whatever the children now are.
  Vec2 PreferredSizeFor(int count, float width) const;
  void Describe(Fields& fields) override;

 protected:
  void Arrange() override;

 private:
  // The columns and rows that `count` cells take up.
  glm::ivec2 Shape(int count, float width) const;
  Vec2 ContentSize(glm::ivec2 shape) const;

  Vec2 cell_{100};
  Vec2 spacing_{0};
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace engine
