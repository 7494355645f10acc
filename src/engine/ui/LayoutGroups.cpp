/*
 * Places child nodes in lines and grids. Arrange collects the active children, measures the block
 * they form, asks Start where it begins and hands each child to Place. Positions are counted right
 * and down from the top left corner until Place turns them into anchored positions with y up.
 * PreferredSize uses the same measuring, padding included, without moving anything.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

std::vector<Node*> LayoutGroup::Items() const {
  std::vector<Node*> items;
  for (Node* child : GetNode()->Children()) {
    if (child->IsActiveSelf()) items.push_back(child);
  }
  return items;
}

Vec2 LayoutGroup::Start(Vec2 content) const {
  // The free room is shared out by the alignment. In a width of 300 with padding 20 left and 10
  // right, content of 150 leaves 120; a leading share of 0.5 starts it at 80. Content that is too
  // large makes the room negative and can start before the padding.
  return Vec2(padding_) + (GetNode()->Size() - Padding() - content) * LeadingShare(align_);
}

void LayoutGroup::Place(Node& item, Vec2 start, Vec2 size) {
  const Vec2 topLeft(0, 1);
  if (item.AnchorMin() != topLeft || item.AnchorMax() != topLeft) item.SetAnchors(topLeft, topLeft);
  if (item.Size() != size) item.SetSize(size);
  // Start (10, 20) and size (100, 50) put the lower left corner at (10, -70); a pivot in the
  // middle adds (50, 25), giving (60, -45).
  item.SetAnchoredPosition(Vec2(start.x, -start.y - size.y) + size * item.Pivot());
}

void LayoutGroup::Describe(Fields& fields) {
  fields.Value("padding", padding_);
  fields.Value("align", align_);
}

Vec2 LineLayout::ContentSize(const std::vector<Node*>& items) const {
  const int across = 1 - along_;
  Vec2 size(0);
  for (const Node* item : items) {
    // Spacing goes between items only: 100, 50 and 50 with spacing 10 make 220.
    size[along_] += item->Size()[along_] + (item == items.front() ? 0 : spacing_);
    size[across] = std::max(size[across], item->Size()[across]);
  }
  return size;
}

// The width is ignored because a line does not wrap.
Vec2 LineLayout::PreferredSize(float /*width*/) const {
  return ContentSize(Items()) + Padding();
}

void LineLayout::Arrange() {
  const int across = 1 - along_;
  const std::vector<Node*> items = Items();
  float next = Start(ContentSize(items))[along_];
  for (Node* item : items) {
    Vec2 size = item->Size();
    if (stretch_) size[across] = (GetNode()->Size() - Padding())[across];
    // Across the line each item is aligned by its own size; along it the running position, begun
    // from the whole block, replaces the result.
    Vec2 start = Start(size);
    start[along_] = next;
    Place(*item, start, size);
    next += size[along_] + spacing_;
  }
}

void LineLayout::SetAxis(Axis axis) {
  along_ = axis == Axis::Vertical ? 1 : 0;
  Invalidate(GetNode());
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Value("spacing", spacing_);
  fields.Value("stretch", stretch_);
}

glm::ivec2 GridLayout::Shape(int count, float width) const {
  constexpr float kRounding = 0.001f;
  if (count == 0) return {0, 0};
  // Division rounded up: 7 cells in lines of 3 take 3 lines. The early return above keeps a count
  // of 0 away from here and from the clamp below.
  const auto linesOf = [count](int length) { return (count - 1) / length + 1; };
  if (rows_ > 0) return {linesOf(rows_), std::min(rows_, count)};

  int columns = columns_ > 0 ? std::min(columns_, count) : count;
  if (columns_ <= 0 && width > 0) {
    // One spacing is added because n columns have n - 1 gaps: 640 with cells of 150 and spacing 10
    // gives 650 / 160, so 4 columns. The small addition below keeps an exact fit from losing a
    // column to rounding, and the clamp leaves at least one column however narrow the grid.
    const float fitting = (width - Padding().x + spacing_.x) / std::max(cell_.x + spacing_.x, 1.0f);
    columns = static_cast<int>(std::clamp(fitting + kRounding, 1.0f, static_cast<float>(count)));
  }
  return {columns, linesOf(columns)};
}

void GridLayout::SetShape(glm::ivec2 shape) {
  columns_ = shape.x;
  rows_ = shape.y;
  Invalidate(GetNode());
}

Vec2 GridLayout::ContentSize(glm::ivec2 shape) const {
  // Takes off the spacing after the last cell; an empty grid would come out negative without the
  // lower bound.
  return glm::max(Vec2(shape) * (cell_ + spacing_) - spacing_, Vec2(0));
}

Vec2 GridLayout::PreferredSize(float width) const {
  return PreferredSizeFor(static_cast<int>(Items().size()), width);
}

Vec2 GridLayout::PreferredSizeFor(int count, float width) const {
  return ContentSize(Shape(std::max(count, 0), width)) + Padding();
}

void GridLayout::Arrange() {
  const std::vector<Node*> items = Items();
  const int count = static_cast<int>(items.size());
  const glm::ivec2 shape = Shape(count, GetNode()->Size().x);
  const Vec2 start = Start(ContentSize(shape));
  for (int i = 0; i < count; ++i) {
    // The integer division is meant. With 2 rows, item 3 goes to column 1, row 1; with 4 columns
    // and no rows given, item 5 does.
    const Vec2 cell = rows_ > 0 ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
    Place(*items[i], start + cell * (cell_ + spacing_), cell_);
  }
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Value("cell", cell_);
  fields.Value("spacing", spacing_);
  fields.Value("columns", columns_);
  fields.Value("rows", rows_);
}

}  // namespace engine
