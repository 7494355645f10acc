// The request cipher, random ids and version numbers.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivStringUtil {
 public:
  // Shuffles the UTF-16 code units of txt + mark under the key (docs/protocol.md). Nothing when the key is
  // empty, txt has fewer than three code units, or the text holds one that the cipher cannot carry.
  static std::optional<std::string> Encrypt(std::string_view txt, std::string_view key,
                                            std::string_view mark);
  // The low byte of a code unit.
  static int CharCodeAt(std::u16string_view text, std::size_t index) { return text.at(index) & 0xFF; }

  // 36 upper-case hexadecimal digits.
  static std::string Uuid();
  // Below, at or above 0 as `a` is older, the same or newer. A part that is no number counts as 0.
  static int VersionCompare(std::string_view a, std::string_view b);
  static bool HasLetter(std::string_view text);
};

}  // namespace KivFramework
