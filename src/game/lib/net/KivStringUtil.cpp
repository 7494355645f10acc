#include "game/lib/net/KivStringUtil.h"

#include <algorithm>

#include "game/data/Saturate.h"

namespace KivFramework {

std::optional<std::string> KivStringUtil::Encrypt(std::string_view txt, std::string_view key,
                                                  std::string_view mark) {
  const std::u16string keyUnits = ToUtf16(key);
  std::u16string units = ToUtf16(txt);
  if (keyUnits.empty() || units.size() <= 2) return std::nullopt;
  units += ToUtf16(mark);
  // The halves of a surrogate pair would part, and no longer be text.
  const auto uncarried = [](char16_t unit) {
    return (unit & 0xFF) > 128 || (unit >= 0xD800 && unit <= 0xDFFF);
  };
  if (std::ranges::any_of(units, uncarried)) return std::nullopt;
  for (std::size_t i = 0; i < units.size(); ++i)
    std::swap(units[i], units[CharCodeAt(keyUnits, i % keyUnits.size()) % units.size()]);
  return ToUtf8(units);
}

std::string KivStringUtil::Uuid() {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string id;
  for (int i = 0; i < 36; ++i) {
    const int digit = Random::Range(0, 16);
    id += kDigits[i == 19 ? digit % 4 + 8 : digit];
  }
  return id;
}

int KivStringUtil::VersionCompare(std::string_view a, std::string_view b) {
  const std::vector<std::string> left = Split(a, ".");
  const std::vector<std::string> right = Split(b, ".");
  for (std::size_t i = 0; i < left.size(); ++i) {
    const std::int64_t x = ParseInt(left[i]).value_or(0);
    const int y = i < right.size() ? ParseInt(right[i]).value_or(0) : 0;
    if (x != y) return Saturate(x - y);
  }
  return right.size() > left.size() ? -1 : 0;
}

bool KivStringUtil::HasLetter(std::string_view text) {
  return std::ranges::any_of(ToUtf16(text), [](char16_t unit) {
    const int low = unit & 0xFF;
    return (low >= 'A' && low <= 'Z') || (low >= 'a' && low <= 'z');
  });
}

}  // namespace KivFramework
