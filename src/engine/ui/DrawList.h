// What the interface looks like in one frame: plain quads and glyphs in draw order, in screen pixels with
// the origin bottom left. The canvases fill it and the renderer reads it.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material;
class Sprite;

// Two triangles, (0, 1, 2) and (0, 2, 3). A lone triangle repeats its last corner.
struct DrawQuad {
  std::array<Vec2, 4> corners{};
  std::array<Vec2, 4> uv{};        // 0 to 1 across the sprite, origin bottom left
  const Sprite* sprite = nullptr;  // null: plain colour
};

// One character. The point (x, y) of the glyph at font size `size`, measured from the pen on the baseline
// with y up, lands on the screen at pen + x * right + y * up.
struct DrawGlyph {
  char32_t code = 0;
  bool bold = false;
  float size = 0;
  float outline = 0;  // above 0: the glyph's shape grown by this much, in the units of `size`
  Vec2 pen{};
  Vec2 right{1, 0};
  Vec2 up{0, 1};
};

struct DrawItem {
  std::variant<DrawQuad, DrawGlyph> shape;
  Color color;                         // multiplies the picture; not premultiplied
  const Material* material = nullptr;  // null: plain
  std::optional<Rect> clip;            // nothing shows outside it
};

// The pointers in it hold until the next frame runs.
struct DrawList {
  std::vector<DrawItem> items;  // back to front
  // The units of the spotlight material: point p of the canvas is at canvasCenter + p * canvasScale.
  Vec2 canvasCenter{};
  float canvasScale = 1;
};

// Replaces the list's content with every visible canvas, then the debug overlay.
void CollectUi(DrawList& list);

}  // namespace engine
