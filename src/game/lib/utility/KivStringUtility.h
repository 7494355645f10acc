// Reads settings written as "lv=3;c=2;lt".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace KivFramework {

class KivStringUtility {
 public:
  // A key without "=" has the empty value; of a repeated key the last holds.
  static std::map<std::string, std::string> StringToDictionary(std::string_view text);
};

}  // namespace KivFramework
