/*
 * Lays out short strings and checks the resulting line breaks, size, pen positions and tags. Where
 * the width decides the outcome, the box is measured from a sample string through WidthOf, so the
 * cases don't hard-code glyph widths. The empty style used for measuring starts at size 36 and may
 * shrink, and the expected numbers rest on both.
 */
#include "engine/assets/Font.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

// The glyphs, with "|" where a new line starts.
std::string Lines(const TextLayout& layout) {
  std::u32string text;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    // Spaces leave no glyph, so "one two" reads back as "onetwo"; an empty line would add no bar
    // of its own.
    if (i > 0 && layout.glyphs[i].shape.pen.y != layout.glyphs[i - 1].shape.pen.y) text += U'|';
    text += layout.glyphs[i].shape.code;
  }
  return ToUtf8(text);
}

float WidthOf(std::string_view text) {
  return LayOutText(text, {}, {}).extent.x;
}

TEST_F(TextLayoutTest, BreaksWhereTheLanguageAllows) {
  const struct {
    std::string text, roomFor, lines;
  } cases[] = {{"one two three", "one two", "onetwo|three"},
               {"a\r\nb", "long enough", "a|b"},
               {"sea-shell", "sea-she", "sea-|shell"},
               {"aaaaaaa", "aaa", "aaa|aaa|a"},
               {"海边的小旅馆", "海边的小", "海边的小|旅馆"},
               {"海边的小。旅馆", "海边的小", "海边的|小。旅馆"},
               {"海边的「小」", "海边的「", "海边的|「小」"},
               {"바닷가 여관에서", "바닷가 여관", "바닷가|여관에서"},
               {"WW", "i", "W|W"}};
  // With shrinking off, a text too wide for the sample's width has to break. Closing marks may not
  // start a line nor opening ones end it, so 小 moves down with its 。 and 「 with its 小. Even a box
  // narrower than one glyph takes one per line.
  for (const auto& [text, roomFor, lines] : cases) {
    EXPECT_EQ(Lines(LayOutText(text, {.shrink = false}, {WidthOf(roomFor), 0})), lines);
  }
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordOrSpillButNotBelowTheLeastSize) {
  const float width = WidthOf("Einstellungen");
  EXPECT_EQ(LayOutText("Einstellungen", {}, {width, 36}).size, 36);

  const TextLayout narrow = LayOutText("Einstellungen", {}, {width * 0.8f, 500});
  EXPECT_EQ(narrow.lineCount, 1);
  // 0.8 of the width needs 0.8 * 36 = 28.8.
  EXPECT_NEAR(narrow.size, 28, 1);

  // Two lines in a height of 60 get 30 each, which 36 exceeds.
  const TextLayout low = LayOutText("a\nb", {}, {500, 60});
  EXPECT_LT(low.size, 30);
  EXPECT_FALSE(low.overflows);

  // Half the width would need size 18, below the least size of 24, so the text stays at 24 and
  // spills.
  const TextLayout hopeless = LayOutText("Einstellungen", {}, {width / 2, 30});
  EXPECT_EQ(hopeless.size, 24);
  EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TextLayoutTest, Aligns) {
  const Vec2 spare = Vec2(200, 100) - Vec2(WidthOf("ab"), 36 * Font::kLineHeight);
  const auto pen = [](Align align) {
    // The pen sits on the baseline with y pointing up; adding the ascent gives the line's top. The
    // trailing space must not shift the alignment.
    return LayOutText("ab ", {.align = align}, {200, 100}).glyphs[0].shape.pen + Vec2(0, 36 * Font::kAscent);
  };
  EXPECT_THAT(pen(Align::TopLeft), IsNear(0, 0));
  EXPECT_THAT(pen(Align::Center), IsNear(spare.x / 2, -spare.y / 2));
  EXPECT_THAT(pen(Align::BottomRight), IsNear(spare.x, -spare.y));
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseIsText) {
  const auto glyphs =
      LayOutText("<color=#FF0000>a<b><size=50><color=#00FF00>b</color></size>c", {}, {}).glyphs;
  ASSERT_EQ(glyphs.size(), 3);
  EXPECT_FALSE(glyphs[0].shape.bold);
  EXPECT_EQ(glyphs[1].shape.size, 50);
  EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0, 1}));
  // Closing the inner colour brings back the outer red, while the unclosed bold still holds.
  EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(glyphs[2].shape.bold);

  for (const char* text : {"1<2", "<i>", "</b>", "<color=nope>", "<size=99999>", "<b", "<>", ""}) {
    EXPECT_EQ(Lines(LayOutText(text, {}, {})), text);
  }
  EXPECT_EQ(Lines(LayOutText("<b>a", {.rich = false}, {})), "<b>a");
}

}  // namespace
}  // namespace engine
