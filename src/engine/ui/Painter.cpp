/*
 * Turns shapes in a node's local units into screen pixels and appends them to the draw list. Each
 * shape is moved by the node's transform, tested against the visible area, and stored with the
 * material, clip and faded colour. The order of the calls is the order of drawing, back to front.
 */
#include "engine/ui/Painter.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

std::array<Vec2, 4> Corners(const Rect& box) {
  const Vec2 min = box.Min();
  const Vec2 max = box.Max();
  // Lower left, then clockwise. Box uses this order for both position and picture, so the corners
  // match.
  return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}

}  // namespace

Painter::Painter(DrawList& list, std::optional<Rect> clip)
    : list_(list), clip_(clip), visible_(clip.value_or(Rect::FromCorners(Vec2(0), Screen::Size()))) {}

Painter::Painter(DrawList& list, const Node& node, const UiState& state, const Material* material)
    : Painter(list, state.clip) {
  const Mat4& world = node.WorldMatrix();
  material_ = material;
  alpha_ = state.alpha;
  // The matrix's fourth column is the node's origin and the first two are its axes, so rotation
  // and scale reach the corners through them.
  origin_ = state.root->WorldToScreen(Vec3(world[3]));
  right_ = Vec2(world[0]) * state.root->PixelsPerWorldUnit();
  up_ = Vec2(world[1]) * state.root->PixelsPerWorldUnit();
}

void Painter::Box(const Rect& box, const Sprite* sprite, Color color, const Rect& uv) {
  if (box.width > 0 && box.height > 0) Quad({Corners(box), Corners(uv), sprite}, color);
}

void Painter::Quad(DrawQuad quad, Color color) {
  for (Vec2& corner : quad.corners) corner = ToScreen(corner);
  const auto& [a, b, c, d] = quad.corners;
  // The bounds of a turned quad are larger than the quad, so one just off the screen may be kept,
  // but none that shows is dropped.
  const Vec2 min = glm::min(glm::min(a, b), glm::min(c, d));
  const Vec2 max = glm::max(glm::max(a, b), glm::max(c, d));
  if (Shows(min, max, color))
    list_.items.push_back({quad, color.WithAlpha(color.a * alpha_), material_, clip_});
}

void Painter::Glyph(DrawGlyph glyph, Color color) {
  constexpr float kReachPerSize = 1.25f;  // no character's ink is further from its pen
  glyph.pen = ToScreen(glyph.pen);
  glyph.right = right_;
  glyph.up = up_;
  // Size 40 with outline 4 on an unscaled, upright node reaches 54 pixels each way from the pen.
  const Vec2 reach = (glm::abs(right_) + glm::abs(up_)) * (glyph.size * kReachPerSize + glyph.outline);
  if (Shows(glyph.pen - reach, glyph.pen + reach, color)) {
    list_.items.push_back({glyph, color.WithAlpha(color.a * alpha_), material_, clip_});
  }
}

bool Painter::Shows(Vec2 min, Vec2 max, Color color) const {
  const Rect shown = visible_.Intersection(Rect::FromCorners(min, max));
  return color.a > 0 && shown.width > 0 && shown.height > 0;
}

}  // namespace engine
