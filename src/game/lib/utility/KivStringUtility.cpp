/*
 * Splits a text at semicolons and each part at equals signs, keeping the first two pieces as key
 * and value in a sorted map.
 */
#include "game/lib/utility/KivStringUtility.h"

namespace KivFramework {

std::map<std::string, std::string> KivStringUtility::StringToDictionary(std::string_view text) {
  std::map<std::string, std::string> dictionary;
  if (text.empty()) return dictionary;
  for (const std::string& part : Split(text, ";")) {
    const std::vector<std::string> pieces = Split(part, "=");
    dictionary[pieces[0]] = pieces.size() > 1 ? pieces[1] : "";
  }
  return dictionary;
}

}  // namespace KivFramework
