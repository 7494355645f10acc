/*
 * Turns text into one StyledChar for each character to show. ReadRichText offers what stands
 * between angle brackets to OpenTags, then either skips the tag or adds the character in the style
 * open at that point. OpenTags has a stack for each kind of tag, so closing one brings back the
 * outer value, and different kinds may close in any order.
 */
#include "engine/ui/RichText.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr float kLargestSize = 500;

// The tags that are open at a point of the text.
class OpenTags {
 public:
  // `tag` is what stands between the angle brackets; false when it is none of ours.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Open(bold_, std::optional(true));
    if (tag.starts_with("color=")) return Open(colors_, ReadColor(ValueOf(tag)));
    if (tag.starts_with("size=")) return Open(sizes_, ReadSize(ValueOf(tag)));
    if (tag == "/b") return Close(bold_);
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    return false;
  }

  StyledChar Style(char32_t code) const {
    StyledChar styled{code, !bold_.empty()};
    if (!sizes_.empty()) styled.size = sizes_.back();
    if (!colors_.empty()) styled.color = colors_.back();
    return styled;
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }
  static std::optional<Color> ReadColor(std::string_view value) {
    return Json(value).Or(std::optional<Color>());
  }
  static std::optional<float> ReadSize(std::string_view value) {
    const std::optional<float> size = ParseFloat(value);
    // A size of 0 or 501 is refused, so its tag shows as ordinary text.
    return size && *size > 0 && *size <= kLargestSize ? size : std::nullopt;
  }
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing to close is reported as none of ours, and so is shown.
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<bool> bold_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<StyledChar> ReadRichText(std::string_view text) {
  const std::u32string codes = ToUtf32(text);
  std::vector<StyledChar> result;
  OpenTags tags;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::size_t end = codes[i] == U'<' ? codes.find(U'>', i) : std::u32string::npos;
    if (end != std::u32string::npos && tags.Apply(ToUtf8(codes.substr(i + 1, end - i - 1)))) {
      // The loop's own step then passes the '>'. In "a<b>c" the tag runs from 1 to 3 and reading
      // goes on at 4.
      i = end;
    } else {
      // After a refused tag only the '<' is added, so in "<<b>" the second '<' can still open a
      // tag.
      result.push_back(tags.Style(codes[i]));
    }
  }
  return result;
}

std::vector<StyledChar> ReadPlainText(std::string_view text) {
  std::vector<StyledChar> result;
  for (char32_t code : ToUtf32(text)) result.push_back({code});
  return result;
}

}  // namespace engine
