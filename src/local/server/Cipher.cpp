/*
 * Undoes a client's permutation with a session token and accepts the result only if it ends in the
 * key code and a number. Decipher splits what Unshuffle returns into text and message number;
 * malformed UTF-8, a missing mark or stray characters after the number give nothing.
 */
#include "local/server/Cipher.h"

#include <utf8.h>

#include <charconv>
#include <iterator>
#include <utility>

namespace local {
namespace {

std::optional<std::string> Unshuffle(std::string_view enciphered, std::string_view token) {
  try {
    std::u16string units;
    utf8::utf8to16(enciphered.begin(), enciphered.end(), std::back_inserter(units));
    // The pairs are taken from the last unit to the first, the reverse of the shuffling. With
    // three units and the token "ab" they are 2 and 1, 1 and 2, 0 and 1.
    for (std::size_t i = units.size(); i-- > 0;) {
      std::swap(units[i], units[static_cast<unsigned char>(token[i % token.size()]) % units.size()]);
    }
    std::string text;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
  } catch (const utf8::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<Deciphered> Decipher(std::string_view enciphered, std::string_view token,
                                   std::string_view keyCode) {
  const std::optional<std::string> marked = Unshuffle(enciphered, token);
  if (!marked) return std::nullopt;
  // The last occurrence counts, so the text itself may contain the key code.
  const std::size_t mark = marked->rfind(keyCode);
  if (mark == std::string::npos) return std::nullopt;

  Deciphered result{.text = marked->substr(0, mark)};
  const char* end = marked->data() + marked->size();
  const auto number = std::from_chars(marked->data() + mark + keyCode.size(), end, result.messageNumber);
  if (number.ec != std::errc{} || number.ptr != end) return std::nullopt;
  return result;
}

}  // namespace local
