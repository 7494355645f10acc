/*
 * Enciphers requests by swapping UTF-16 code units about, and offers stateless helpers for ids,
 * versions and text. The table-driven encoders run their replacements in order through
 * ReplaceEach; their decoders run the same table through Reversed, backwards and with each pair
 * turned round. The helpers that take a first or last piece count on Split to give at least one,
 * even for an empty text.
 */
#include "game/lib/net/KivStringUtil.h"

#include <algorithm>

#include "game/data/Saturate.h"

namespace KivFramework {

std::optional<std::string> KivStringUtil::Encrypt(std::string_view txt, std::string_view key,
                                                  std::string_view mark) {
  const std::u16string keyUnits = ToUtf16(key);
  std::u16string units = ToUtf16(txt);
  // The length is tested before the mark is added. An empty key would make the index below divide
  // by zero.
  if (keyUnits.empty() || units.size() <= 2) return std::nullopt;
  units += ToUtf16(mark);
  // The halves of a surrogate pair would part, and no longer be text.
  const auto uncarried = [](char16_t unit) {
    // Apart from surrogates only the low byte counts: U+00E9 gives 233 and is refused, U+4E2D
    // gives 45 and passes.
    return (unit & 0xFF) > 128 || (unit >= 0xD800 && unit <= 0xDFFF);
  };
  if (std::ranges::any_of(units, uncarried)) return std::nullopt;
  // With txt "abc", key "b" (98) and mark "d", each unit of "abcd" in turn swaps with index 98 % 4
  // = 2: "cbad", "cabd", "cabd", "cadb". The same swaps run from the last index to the first
  // restore the text, so their order matters.
  for (std::size_t i = 0; i < units.size(); ++i)
    std::swap(units[i], units[CharCodeAt(keyUnits, i % keyUnits.size()) % units.size()]);
  return ToUtf8(units);
}

std::string KivStringUtil::Uuid() {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string id;
  for (int i = 0; i < 36; ++i) {
    const int digit = Random::Range(0, 16);
    // Position 19 is held to 8, 9, A or B: a 6 gives 6 % 4 + 8 = 10, the digit A.
    id += kDigits[i == 19 ? digit % 4 + 8 : digit];
  }
  return id;
}

int KivStringUtil::VersionCompare(std::string_view a, std::string_view b) {
  const std::vector<std::string> left = Split(a, ".");
  const std::vector<std::string> right = Split(b, ".");
  // Parts compare as numbers, and the first that differs decides: "1.10" is newer than "1.9"
  // because 10 - 9 = 1.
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

namespace KivFramework {

namespace {

using Replacements = std::vector<std::pair<std::string_view, std::string_view>>;

std::string ReplaceEach(std::string text, const Replacements& replacements) {
  for (const auto& [from, to] : replacements) text = ReplaceAll(text, from, to);
  return text;
}

// The text "&lt;" encodes to "&amp;lt;". Decoding undoes "&amp;" last and gives "&lt;" back;
// undone first, it would go on to become "<".
Replacements Reversed(const Replacements& replacements) {
  Replacements reversed;
  for (auto pair = replacements.rbegin(); pair != replacements.rend(); ++pair)
    reversed.emplace_back(pair->second, pair->first);
  return reversed;
}

// "'" first, so that the doubled quote is not taken for two.
const Replacements kEncoded = {{"'", "''"}, {".", "．"}, {":", "："}, {"/", "／"}};
// "&" first on the way in, last on the way out.
const Replacements kHtml = {{"&", "&amp;"}, {"\"", "&quot;"}, {" ", "&nbsp;"},
                            {"<", "&lt;"},  {">", "&gt;"},    {"\n", "<br>"}};
const Replacements kWords = {{"select", "ｓelect"}, {"insert", "ｉnsert"}, {"delete", "ｄelete"},
                             {"update", "ｕpdate"}, {"drop", "ｄrop"},     {"script", "ｓcript"}};

}  // namespace

std::string KivStringUtil::Remove(std::string_view source, std::string_view removed) {
  if (removed.empty() || !ToLower(source).ends_with(ToLower(removed))) return std::string(source);
  return std::string(source.substr(0, source.size() - removed.size()));
}

std::string KivStringUtil::StrRemove(std::string_view source, std::string_view removed) {
  // An empty `removed` counts as found at the start, which leaves the text alone. "a-b-c" without
  // "-" is "ab-c".
  const std::size_t at = removed.empty() ? 0 : source.find(removed);
  if (at == 0 || at == std::string_view::npos) return std::string(source);
  return std::string(source.substr(0, at)) + std::string(source.substr(at + removed.size()));
}

std::optional<std::string> KivStringUtil::RightSplit(std::string_view source, char separator) {
  const std::vector<std::string> pieces = Split(source, std::string(1, separator));
  return pieces.back();
}

std::optional<std::string> KivStringUtil::LeftSplit(std::string_view source, char separator) {
  return Split(source, std::string(1, separator)).front();
}

std::string KivStringUtil::DelLsatComma(std::string_view text) {
  return std::string(text.substr(0, std::min(text.rfind(','), text.size())));
}

int KivStringUtil::GetStringCount(std::string_view text, std::string_view find) {
  // The hits part the text into one more piece than there are hits: "aaaa" splits at "aa" into
  // three empty pieces, so 2.
  return find.empty() ? 0 : static_cast<int>(Split(text, find).size()) - 1;
}

int KivStringUtil::GetStringCount(const std::vector<std::string>& list, std::string_view find) {
  return static_cast<int>(std::ranges::count(list, find));
}

std::string KivStringUtil::GetSubstring(std::string_view source, std::string_view start) {
  const std::size_t at = start.empty() ? 0 : source.find(start);
  return std::string(at == 0 || at == std::string_view::npos ? source : source.substr(at));
}

int KivStringUtil::GetByteCount(std::string_view text) {
  int width = 0;
  // 0x800 to 0xFFFF is the range that takes three UTF-8 bytes; an emoji of four bytes counts 1.
  for (const char32_t character : ToUtf32(text)) width += character >= 0x800 && character <= 0xFFFF ? 2 : 1;
  return width;
}

std::string KivStringUtil::getLastStr(std::string_view text, char separator) {
  const std::vector<std::string> pieces = Split(text, std::string(1, separator));
  if (pieces.size() > 1 && pieces.back().empty()) return pieces[pieces.size() - 2];
  return pieces.back();
}

std::string KivStringUtil::getLeftStr(std::string_view text, char separator) {
  const std::string last = getLastStr(text, separator);
  std::string_view rest = text;
  // "a/b/" has the last piece "b": the closing "/" goes first, then one character, which leaves
  // "a/". When that piece is empty, as in "a//", the text comes back whole.
  if (rest.ends_with(separator) && !last.empty()) rest.remove_suffix(1);
  return std::string(rest.substr(0, rest.size() - last.size()));
}

std::string KivStringUtil::SqlEncode(std::string_view text) {
  return ReplaceAll(text, "'", "''");
}

std::string KivStringUtil::Encode(std::string_view text) {
  return ReplaceEach(std::string(text), kEncoded);
}

std::string KivStringUtil::Decode(std::string_view text) {
  return ReplaceEach(std::string(text), Reversed(kEncoded));
}

std::string KivStringUtil::HtmlEncode(std::string_view text) {
  return ReplaceEach(std::string(text), kHtml);
}

std::string KivStringUtil::HtmlDecode(std::string_view text) {
  return ReplaceEach(std::string(text), Reversed(kHtml));
}

std::string KivStringUtil::ReplaceStr(std::string_view text) {
  return ReplaceEach(std::string(text), kWords);
}

}  // namespace KivFramework
