/*
 * LayOutText measures the letters once at full size, then tries ever smaller font sizes until the
 * text fits without splitting a word, or the smallest size is reached. For each try BreakLines
 * fills lines through TakeLine, and Fits checks the result. PlaceGlyphs then turns the accepted
 * paragraph into glyph positions. Letter, Line and Paragraph stay in full-size lengths throughout;
 * the scale is applied only to the final layout.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Font.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kTolerance = 0.05f;  // a box made to measure fits, whatever the rounding
constexpr float kShrinkStep = 0.95f;
constexpr std::u32string_view kNeverStartALine =
    U",.!?:;)]%、。，．！？：；）］」』】》〉”’…ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ・～";
constexpr std::u32string_view kNeverEndALine = U"([（［「『【《〈“‘";

// A character with its lengths at the style's full size.
struct Letter {
  StyledChar styled;
  float size = 0;
  float kerning = 0;  // against the letter before
  float advance = 0;
};

struct Line {
  std::size_t begin = 0;
  // One past the last letter, spaces at the end included but not a newline.
  std::size_t end = 0;
  float width = 0;  // without the spaces at its end
  float size = 0;   // of its largest letter
};

struct Paragraph {
  std::vector<Line> lines;
  Vec2 extent{};
  bool splitsAWord = false;
};

bool IsSpace(char32_t code) {
  return code == U' ' || code == U'\u3000';
}

// Chinese and Japanese break between any two characters. Korean, like English, breaks at spaces.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // A run of spaces stays whole at the end of its line; the break comes after the last of them.
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  if (before != U'-' && !IsIdeographic(before) && !IsIdeographic(after)) return false;
  return kNeverStartALine.find(after) == std::u32string_view::npos &&
         kNeverEndALine.find(before) == std::u32string_view::npos;
}

std::vector<Letter> Measure(std::string_view text, const TextStyle& style) {
  std::vector<Letter> letters;
  for (StyledChar styled : style.rich ? ReadRichText(text) : ReadPlainText(text)) {
    if (styled.code == U'\t') styled.code = U' ';
    // Other control characters are dropped, so "\r\n" counts as a single line break.
    if (styled.code < U' ' && styled.code != U'\n') continue;
    styled.bold = styled.bold || style.bold;
    Letter letter{styled, styled.size.value_or(style.size)};
    if (styled.code != U'\n') {
      letter.advance = Font::Advance(styled.code, styled.bold) * letter.size;
      if (!letters.empty() && letters.back().styled.code != U'\n') {
        letter.kerning = Font::Kerning(letters.back().styled.code, styled.code, styled.bold) * letter.size;
      }
    }
    letters.push_back(letter);
  }
  return letters;
}

// The longest line from `begin` that keeps within `width`. It holds one letter at least.
Line TakeLine(const std::vector<Letter>& letters, std::size_t begin, float width, bool& splitsAWord) {
  Line line{begin, begin};
  std::optional<Line> toLastBreak;
  float pen = 0;
  for (std::size_t i = begin; i < letters.size() && letters[i].styled.code != U'\n'; ++i) {
    const Letter& letter = letters[i];
    // Saved before this letter is added, so it is the line as it would be if it ended here.
    if (i > begin && MayBreakBetween(letters[i - 1].styled.code, letter.styled.code)) toLastBreak = line;
    pen += (i > begin ? letter.kerning : 0) + letter.advance;
    if (!IsSpace(letter.styled.code)) {
      // Spaces never overflow a line, they only move the pen. With letters 20 wide, a space of 10,
      // no kerning and a width of 50, "ab cd" reaches 70 at 'c' and goes back to "ab ", whose
      // width is 40. The test on `i` keeps one letter even in a box that is too narrow, without
      // which BreakLines would never advance.
      if (pen > width && i > begin) {
        splitsAWord = splitsAWord || !toLastBreak;
        return toLastBreak.value_or(line);
      }
      line.width = pen;
    }
    line.end = i + 1;
    line.size = std::max(line.size, letter.size);
  }
  return line;
}

Paragraph BreakLines(const std::vector<Letter>& letters, const TextStyle& style, float width) {
  Paragraph paragraph;
  for (std::size_t next = 0;;) {
    Line line = TakeLine(letters, next, style.wrap ? width : kNoLimit, paragraph.splitsAWord);
    // An empty line has no letter to give it a height, so it takes the style's size.
    if (line.begin == line.end) line.size = style.size;
    paragraph.extent.x = std::max(paragraph.extent.x, line.width);
    paragraph.extent.y += line.size * Font::kLineHeight * (paragraph.lines.empty() ? 1 : style.lineSpacing);
    paragraph.lines.push_back(line);
    // Tested after the line is added, so empty text still has one line, which Fits relies on, and
    // a newline at the end of the text adds an empty last line.
    if (line.end == letters.size()) return paragraph;
    next = line.end + (letters[line.end].styled.code == U'\n' ? 1 : 0);
  }
}

// The blank above the first line and below the last may stick out, so size 40 fits a box 40 high.
bool Fits(const Paragraph& paragraph, Vec2 room) {
  const float blank = paragraph.lines.front().size * (Font::kLineHeight - 1);
  return paragraph.extent.x <= room.x && paragraph.extent.y - blank <= room.y;
}

void PlaceGlyphs(const std::vector<Letter>& letters, const Paragraph& paragraph, const TextStyle& style,
                 Vec2 box, TextLayout& layout) {
  const float scale = layout.size / style.size;
  const Vec2 share = LeadingShare(style.align);
  // y is 0 at the top edge and falls. In a box 100 high with text 40 high and a share of 0.5, this
  // starts at -30, leaving 30 above and 30 below.
  float bottom = -(box.y - layout.extent.y) * share.y;
  for (const Line& line : paragraph.lines) {
    // Must add up heights just as BreakLines does, with no line spacing on the first line, or the
    // text would not match its extent.
    bottom -=
        line.size * scale * Font::kLineHeight * (&line == &paragraph.lines.front() ? 1 : style.lineSpacing);
    Vec2 pen((box.x - line.width * scale) * share.x, bottom + line.size * scale * Font::kDescent);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const auto& [styled, size, kerning, advance] = letters[i];
      if (i > line.begin) pen.x += kerning * scale;
      if (!IsSpace(styled.code)) {
        layout.glyphs.push_back(
            {{.code = styled.code, .bold = styled.bold, .size = size * scale, .pen = pen}, styled.color});
      }
      pen.x += advance * scale;
    }
    // Each line overwrites this, so the last one decides. Spaces at its end are counted.
    layout.endPen = pen;
  }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  TextLayout layout;
  // Also keeps the divisions by the style's size below from dividing by zero.
  if (style.size <= 0) return layout;
  const std::vector<Letter> letters = Measure(text, style);
  const Vec2 limit(box.x > 0 ? box.x + kTolerance : kNoLimit, box.y > 0 ? box.y + kTolerance : kNoLimit);
  const float smallest = style.shrink ? std::max(style.minSize, 1.0f) : style.size;

  // Smaller text in the same box breaks as full-size text does in a larger one.
  for (layout.size = style.size;; layout.size = std::max(smallest, std::floor(layout.size * kShrinkStep))) {
    const float scale = layout.size / style.size;
    // At size 34 of 36, a box 340 wide is treated as about 360 wide.
    const Paragraph paragraph = BreakLines(letters, style, limit.x / scale);
    layout.overflows = !Fits(paragraph, limit / scale);
    // A split word shrinks the text too, even if it fits. At the smallest size the result is taken
    // as it is, and `overflows` tells whether it still sticks out. A minSize above the style's
    // size means no shrinking.
    if ((layout.overflows || paragraph.splitsAWord) && layout.size > smallest) continue;

    layout.extent = paragraph.extent * scale;
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    PlaceGlyphs(letters, paragraph, style, box, layout);
    return layout;
  }
}

}  // namespace engine
