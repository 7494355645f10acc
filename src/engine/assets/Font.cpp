#include "engine/assets/Font.h"

#include <SDL_ttf.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/assets/SdlSurface.h"
#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

enum Face { kRegular, kBold, kFallback, kFaceCount };

constexpr std::array<const char*, kFaceCount> kFaceFiles = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};
constexpr int kMeasureSize = 1000;
// The fallback has no bold face, so its strokes are grown on each side by this part of the font size.
constexpr float kFallbackBold = 0.014f;

// The open faces, and what has been measured with them.
class Faces {
 public:
  Faces() { TTF_Init(); }
  ~Faces() {
    for (const auto& [key, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  TTF_Font* ForMeasuring(Face face) { return Get(face, false); }
  // A second copy, since changing a font's size drops all that it has cached.
  TTF_Font* ForDrawing(Face face) { return Get(face, true); }

  bool Has(Face face, char32_t code) { return TTF_GlyphIsProvided32(ForMeasuring(face), code) != 0; }
  Face Of(char32_t code, bool bold) {
    const Face first = bold ? kBold : kRegular;
    return Has(first, code) ? first : kFallback;
  }

  std::map<std::pair<char32_t, bool>, float> advances;
  std::map<std::tuple<char32_t, char32_t, bool>, float> kernings;

 private:
  TTF_Font* Get(Face face, bool drawing) {
    if (const auto found = open_.find({face, drawing}); found != open_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(kFaceFiles[face], kMeasureSize);
    if (!font) {
      throw std::runtime_error(std::string("Cannot read the font ") + kFaceFiles[face] +
                               "; install the packages fonts-quicksand and fonts-wqy-microhei");
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return open_[{face, drawing}] = font;
  }

  std::map<std::pair<Face, bool>, TTF_Font*> open_;
};

ProcessLocal<Faces> faces;

// Kerning is known only to the library's text shaper, so it is found by measuring shaped text. The bars keep
// the characters' overhangs out of the width.
int ShapedWidth(TTF_Font* font, std::u32string_view text) {
  int width = 0;
  TTF_SizeUTF8(font, ("|" + utf8::utf32to8(text) + "|").c_str(), &width, nullptr);
  return width;
}

float MeasureKerning(char32_t left, char32_t right, bool bold) {
  const Face face = faces->Of(left, bold);
  if (face == kFallback || faces->Of(right, bold) != face || left < U' ' || right < U' ') return 0;
  TTF_Font* font = faces->ForMeasuring(face);
  const std::u32string pair{left, right};
  const int kerning = ShapedWidth(font, pair) - ShapedWidth(font, pair.substr(0, 1)) -
                      ShapedWidth(font, pair.substr(1)) + ShapedWidth(font, U"");
  return static_cast<float>(kerning) / kMeasureSize;
}

// The character's shape, or with `stroke` a line along its edge that reaches that far to either side.
GlyphBitmap Draw(TTF_Font* font, char32_t code, int stroke) {
  TTF_SetFontOutline(font, 0);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
  const int ascent = std::max(TTF_FontAscent(font), top);
  TTF_SetFontOutline(font, stroke);
  auto bitmap = ToBitmap(SdlSurface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})));
  if (!bitmap) return {};
  const int bottom = ascent + stroke - bitmap->height;
  return {std::move(*bitmap), std::min(left, 0) - stroke, bottom};
}

void Overlay(GlyphBitmap& under, const GlyphBitmap& over) {
  const Bitmap aligned = over.bitmap.Crop(under.left - over.left, under.bottom - over.bottom,
                                          under.bitmap.width, under.bitmap.height);
  for (size_t i = 0; i < aligned.pixels.size(); ++i) {
    under.bitmap.pixels[i].a = std::max(under.bitmap.pixels[i].a, aligned.pixels[i].a);
  }
}

int FloorDivide(int value, int divisor) {
  return (value - (value < 0 ? divisor - 1 : 0)) / divisor;
}

// Averages each square of `factor` pixels into one.
GlyphBitmap Shrink(const GlyphBitmap& large, int factor) {
  const int left = FloorDivide(large.left, factor), bottom = FloorDivide(large.bottom, factor);
  const int offsetX = large.left - left * factor, offsetY = large.bottom - bottom * factor;
  Bitmap small((large.bitmap.width + offsetX) / factor + 1, (large.bitmap.height + offsetY) / factor + 1);
  std::vector<int> sums(small.pixels.size());
  for (int y = 0; y < large.bitmap.height; ++y) {
    const Pixel* row = &large.bitmap.At(0, y);
    int* sumRow = &sums[static_cast<size_t>((y + offsetY) / factor) * small.width];
    for (int x = 0; x < large.bitmap.width; ++x) sumRow[(x + offsetX) / factor] += row[x].a;
  }
  for (size_t i = 0; i < sums.size(); ++i) {
    const auto cover = static_cast<std::uint8_t>(sums[i] / (factor * factor));
    small.pixels[i] = {cover, cover, cover, cover};
  }
  return {std::move(small), left, bottom};
}

// Cuts away the empty space but for one pixel all round, which keeps the edges smooth when it is turned.
GlyphBitmap Trim(const GlyphBitmap& glyph) {
  const Bitmap& bitmap = glyph.bitmap;
  int left = bitmap.width, bottom = bitmap.height, right = -1, top = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = y;
    }
  }
  if (right < 0) return {};
  return {bitmap.Crop(left - 1, bottom - 1, right - left + 3, top - bottom + 3), glyph.left + left - 1,
          glyph.bottom + bottom - 1};
}

}  // namespace

bool Font::HasGlyph(char32_t code) {
  return faces->Has(kRegular, code) || faces->Has(kFallback, code);
}

float Font::Advance(char32_t code, bool bold) {
  if (const auto known = faces->advances.find({code, bold}); known != faces->advances.end()) {
    return known->second;
  }
  int advance = 0;
  TTF_GlyphMetrics32(faces->ForMeasuring(faces->Of(code, bold)), code, nullptr, nullptr, nullptr, nullptr,
                     &advance);
  return faces->advances[{code, bold}] = static_cast<float>(advance) / kMeasureSize;
}

float Font::Kerning(char32_t left, char32_t right, bool bold) {
  const auto [entry, isNew] = faces->kernings.try_emplace({left, right, bold}, 0.0f);
  if (isNew) entry->second = MeasureKerning(left, right, bold);
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, bool bold, float size, float outline, float shift) {
  // The library takes whole pixels only, so small text is drawn larger and shrunk.
  const int factor = size < 40 ? 4 : size < 160 ? 2 : 1;
  const auto enlarged = [factor](float length) { return static_cast<int>(std::lround(length * factor)); };
  const Face face = faces->Of(code, bold);
  TTF_Font* font = faces->ForDrawing(face);
  TTF_SetFontSize(font, std::max(enlarged(size), 1));

  GlyphBitmap glyph = Draw(font, code, 0);
  const int stroke = enlarged(outline + (bold && face == kFallback ? size * kFallbackBold : 0));
  if (stroke > 0) {
    GlyphBitmap grown = Draw(font, code, stroke);
    Overlay(grown, glyph);
    glyph = std::move(grown);
  }
  glyph.left += enlarged(shift);
  return Trim(Shrink(glyph, factor));
}

}  // namespace engine
