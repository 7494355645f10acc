// The game's configuration ("data/config"). A missing key, or a value of another kind, gives the fallback.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

class KivGameConfig {
 public:
  // Sets every member of the object.
  static void Init(const Json& config);
  static void Set(std::string_view key, Json value);
  static void Remove(std::string_view key);

  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);
  // The integers of an array; its other items are passed over.
  static std::vector<int> GetList(std::string_view key, std::vector<int> fallback = {});
};

}  // namespace KivFramework
