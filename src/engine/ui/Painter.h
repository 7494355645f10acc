// What a graphic draws with: it takes shapes in the node's own space and adds them to the draw list, in
// screen pixels, with the alpha and clipping that the node inherits.
#pragma once

#include <array>

#include "engine/ui/DrawList.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Painter {
 public:
  Painter(DrawList& list, const Node& node, const UiState& state, const Material* material);
  // For shapes given in screen pixels.
  Painter(DrawList& list, std::optional<Rect> clip);

  // A null sprite gives plain colour. `uv` runs from 0 to 1 across the sprite, from the bottom left.
  void Box(const Rect& box, const Sprite* sprite, Color color, const Rect& uv = {0, 0, 1, 1});
  void Quad(DrawQuad quad, Color color);
  // Its `right` and `up` are filled in here.
  void Glyph(DrawGlyph glyph, Color color);

 private:
  Vec2 ToScreen(Vec2 local) const { return origin_ + right_ * local.x + up_ * local.y; }
  bool Shows(Vec2 min, Vec2 max, Color color) const;

  DrawList& list_;
  const Material* material_ = nullptr;
  std::optional<Rect> clip_;
  Rect visible_;
  float alpha_ = 1;
  Vec2 origin_{0, 0};
  Vec2 right_{1, 0};
  Vec2 up_{0, 1};
};

}  // namespace engine
