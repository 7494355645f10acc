/*
 * Checks which characters the built-in font has, its widths for a size of one, and where drawn
 * glyphs sit against the baseline with and without an outline.
 */
#include "engine/assets/Font.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using FontTest = EngineTest;

TEST_F(FontTest, CoversTheFiveLanguages) {
  for (const char32_t code : std::u32string_view(U"Aßü€汉あ한")) EXPECT_TRUE(Font::HasGlyph(code));
  EXPECT_FALSE(Font::HasGlyph(U'\U0001F600'));
}

TEST_F(FontTest, MeasuresForSizeOne) {
  EXPECT_LT(Font::Advance(U'i'), Font::Advance(U'W'));
  EXPECT_GT(Font::Advance(U' '), 0.1f);
  // Han, kana and Hangul are about as wide as the font is high.
  for (const char32_t code : std::u32string_view(U"汉あ한")) EXPECT_NEAR(Font::Advance(code), 1, 0.1f);
  EXPECT_LT(Font::Kerning(U'A', U'V'), -0.01f);
  // Pairs from different scripts are not drawn together.
  EXPECT_EQ(Font::Kerning(U'A', U'汉'), 0);
}

TEST_F(FontTest, GlyphsStandOnTheBaselineAndOutlinesGrowEvenly) {
  EXPECT_NEAR(Font::Rasterise(U'H', false, 30, 0, 0).bottom, -1, 1);
  EXPECT_LT(Font::Rasterise(U'g', false, 30, 0, 0).bottom, -4);
  EXPECT_TRUE(Font::Rasterise(U' ', false, 30, 3, 0).bitmap.pixels.empty());

  // An outline of 4 moves the left and lower edges out by 4 and so adds 8 to the height, at small
  // and large sizes alike.
  for (const char32_t code : std::u32string_view(U"HjÄ汉")) {
    for (const float size : {30.0f, 200.0f}) {
      const GlyphBitmap plain = Font::Rasterise(code, false, size, 0, 0);
      const GlyphBitmap grown = Font::Rasterise(code, false, size, 4, 0);
      EXPECT_NEAR(grown.left, plain.left - 4, 1);
      EXPECT_NEAR(grown.bottom, plain.bottom - 4, 1);
      EXPECT_NEAR(grown.bitmap.height, plain.bitmap.height + 8, 1);
    }
  }
}

}  // namespace
}  // namespace engine
