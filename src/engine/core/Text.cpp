/*
 * Splits, trims, parses and converts text held as UTF-8 bytes. The parsers share one template that
 * insists on using up the whole text, and replacing is a split followed by a join. The conversions
 * mend malformed input before they call the utf8 library, whose checked functions throw on it.
 */
#include "engine/core/Text.h"

#include <utf8.h>

#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// from_chars takes neither white space nor a leading plus, so both are removed first. "+5" gives
// 5, but "+-5" keeps its plus and fails. Empty text, overflow and leftovers as in "12a" give
// nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    // Bytes of multi-byte UTF-8 sequences lie outside this range and pass unchanged.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

std::string Repaired(std::string_view text) {
  // The library throws on a sequence cut off by the end of the text, so the text gets another end.
  std::string padded(text);
  padded += ' ';
  std::string valid;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
  // Takes the added blank off again; being ASCII, it is still the last byte.
  valid.pop_back();
  return valid;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so it leaves the text whole. "a,,b" split at
  // "," gives "a", "" and "b".
  for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Inserted text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u16string ToUtf16(std::string_view text) {
  return utf8::utf8to16(Repaired(text));
}
std::u32string ToUtf32(std::string_view text) {
  return utf8::utf8to32(Repaired(text));
}

std::string ToUtf8(std::u16string_view text) {
  // The mask keeps the top six bits, which tell a leading half (0xD800) from a trailing one
  // (0xDC00). The bounds check lets the caller ask about i + 1 at the end of the text.
  const auto isHalf = [text](std::size_t i, char16_t kind) {
    return i < text.size() && (text[i] & 0xFC00) == kind;
  };
  std::u16string paired(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isHalf(i, 0xD800) && isHalf(i + 1, 0xDC00)) {
      ++i;
    } else if (isHalf(i, 0xD800) || isHalf(i, 0xDC00)) {
      paired[i] = kReplacement;
    }
  }
  return utf8::utf16to8(paired);
}

std::string ToUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t c : text) {
    const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    utf8::append(valid ? c : kReplacement, std::back_inserter(encoded));
  }
  return encoded;
}

}  // namespace engine
