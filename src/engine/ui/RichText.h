// Reads text with tags: <b>, <color=#RRGGBB> (or #RRGGBBAA) and <size=40>, each ended by </b>, </color> or
// </size> or by the end of the text. Anything else in angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What no tag sets is left to the label.
struct StyledChar {
  char32_t code = 0;
  bool bold = false;
  std::optional<float> size;
  std::optional<Color> color;
};

std::vector<StyledChar> ReadRichText(std::string_view text);
std::vector<StyledChar> ReadPlainText(std::string_view text);

}  // namespace engine
