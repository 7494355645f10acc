// Undoes the permutation under which a client sends its content.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace local {

struct Deciphered {
  std::string text;
  int messageNumber = 0;
};

// Gives nothing unless, under this token, the text ends in `keyCode` and a message number.
std::optional<Deciphered> Decipher(std::string_view enciphered, std::string_view token,
                                   std::string_view keyCode);

}  // namespace local
