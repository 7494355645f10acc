// The request cipher, random ids, version numbers and small operations on texts.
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

  static std::string paramChg(const std::string& text) { return "@" + text; }
  // Without `ending`, compared without case, when the source ends with it.
  static std::string Remove(const std::string& source, const std::string& ending);
  // Without the first `removed`, unless that is at the start.
  static std::string StrRemove(std::string source, const std::string& removed);
  static std::string LeftSplit(std::string_view source, char separator);
  static std::string RightSplit(std::string_view source, char separator);
  static std::string DelLsatComma(const std::string& text) { return text.substr(0, text.rfind(',')); }
  static std::string DeleteUnVisibleChar(std::string_view text) { return std::string(Trim(text)); }
  static std::string GetArrayString(const std::vector<std::string>& texts) { return Join(texts, ""); }
  static int GetStringCount(std::string_view text, std::string_view find);
  static int GetStringCount(const std::vector<std::string>& texts, std::string_view find);
  // The source from the first `start` on; all of it when there is none.
  static std::string GetSubstring(const std::string& source, const std::string& start);
  // 2 for each character of three UTF-8 bytes, 1 for any other.
  static int GetByteCount(std::string_view text);
  // The last part, passing over a closing separator, and the text before that part.
  static std::string getLastStr(std::string_view text, char separator);
  static std::string getLeftStr(std::string_view text, char separator);
};

}  // namespace KivFramework
