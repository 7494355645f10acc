// Sets text in a box: breaks it into lines, shrinks it until it fits, and aligns it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/DrawList.h"

namespace engine {

struct TextStyle {
  float size = 36;
  float minSize = 24;  // shrinking stops here
  float lineSpacing = 1;
  Align align = Align::Center;
  bool bold = false;
  bool rich = true;
  bool wrap = true;
  bool shrink = true;
};

// Positions are from the box's top left corner with y up, so mostly negative in y.
struct TextLayout {
  struct Glyph {
    DrawGlyph shape;
    std::optional<Color> color;  // from a tag
  };

  std::vector<Glyph> glyphs;
  Vec2 extent{};
  Vec2 endPen{};   // where the next character would go
  float size = 0;  // the font size after shrinking
  int lineCount = 0;
  bool overflows = false;
};

// A side of the box that is 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace engine
