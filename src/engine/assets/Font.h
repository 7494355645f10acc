// The game's typeface: Quicksand, and WenQuanYi Micro Hei for the characters that Quicksand lacks. It needs
// no window. Every length is for font size 1: multiply by the size in use.
#pragma once

#include "engine/assets/Bitmap.h"

namespace engine {

// A character drawn in premultiplied white. Its bottom left pixel is at (left, bottom) from the pen.
struct GlyphBitmap {
  Bitmap bitmap;
  int left = 0;
  int bottom = 0;
};

class Font {
 public:
  static constexpr float kAscent = 1.0f;    // from the top of a line down to its baseline
  static constexpr float kDescent = 0.25f;  // from the baseline down to the bottom of the line
  static constexpr float kLineHeight = kAscent + kDescent;

  // Whether either face has the character; one that neither has is drawn as a box.
  static bool HasGlyph(char32_t code);
  // How far the character moves the pen.
  static float Advance(char32_t code, bool bold = false);
  // What to add to the pen between two neighbours; mostly 0 or a little less.
  static float Kerning(char32_t left, char32_t right, bool bold = false);

  // For the renderer. In pixels: the font size, how much the shape is grown, and the pen's offset (0 to 1)
  // to the right of a pixel's corner.
  static GlyphBitmap Rasterise(char32_t code, bool bold, float size, float outline, float shift);
};

}  // namespace engine
