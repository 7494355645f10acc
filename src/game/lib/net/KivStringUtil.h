// The request cipher, random ids, version numbers, and small text helpers.
#pragma once

#include <vector>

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

  // "@" + text.
  static std::string paramChg(std::string_view text) { return "@" + std::string(text); }
  // Without its ending `removed`, compared without case; otherwise as it is.
  static std::string Remove(std::string_view source, std::string_view removed);
  // Without the first `removed`, unless that is at the start; otherwise as it is.
  static std::string StrRemove(std::string_view source, std::string_view removed);
  // The last or the first piece between `separator`s.
  static std::optional<std::string> RightSplit(std::string_view source, char separator);
  static std::optional<std::string> LeftSplit(std::string_view source, char separator);
  // What comes before the last ","; a text without one as it is.
  static std::string DelLsatComma(std::string_view text);
  // Without white space at either end.
  static std::string DeleteUnVisibleChar(std::string_view text) { return std::string(Trim(text)); }
  static std::string GetArrayString(const std::vector<std::string>& pieces) { return Join(pieces, ""); }
  // How often `find` occurs, without overlapping; in a list, how many of its entries are `find`.
  static int GetStringCount(std::string_view text, std::string_view find);
  static int GetStringCount(const std::vector<std::string>& list, std::string_view find);
  // From the first `start` on, unless that is at the beginning; otherwise as it is.
  static std::string GetSubstring(std::string_view source, std::string_view start);
  // The width of a text: 2 for a character of three UTF-8 bytes, such as an ideograph, else 1.
  static int GetByteCount(std::string_view text);
  // The last piece between `separator`s, or the one before it when the text ends in one; and the text before
  // that piece.
  static std::string getLastStr(std::string_view text, char separator);
  static std::string getLeftStr(std::string_view text, char separator);

  // Quoting for SQL and HTML forms. Decode and HtmlDecode undo Encode and HtmlEncode.
  static std::string SqlEncode(std::string_view text);
  static std::string Encode(std::string_view text);
  static std::string Decode(std::string_view text);
  static std::string HtmlEncode(std::string_view text);
  static std::string HtmlDecode(std::string_view text);
  // Replaces the words that would let a text pass for a statement or a tag with full-width look-alikes.
  static std::string ReplaceStr(std::string_view text);
};

}  // namespace KivFramework
