/*
 * Builds award lists by linear search in a vector, which keeps the order of entries that a map
 * would lose.
 */
#include "game/data/KivAwardMap.h"

#include <algorithm>

#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

void AddAward(KivAwardMap& awards, const std::string& key, int count) {
  const auto found = std::ranges::find(awards, key, &KivAwardMap::value_type::first);
  if (found != awards.end()) {
    found->second += count;
  } else {
    awards.emplace_back(key, count);
  }
}

KivAwardMap ParsePipePairs(std::string_view text) {
  KivAwardMap pairs;
  if (text.empty()) return pairs;
  for (const std::string& pair : Split(text, "|")) {
    const std::vector<std::string> parts = Split(pair, ":");
    if (parts.size() != 2) throw JsonError(fmt::format("\"{}\" is not key:count", pair));
    // A repeated key is refused here, while AddAward sums it: "gold:5|gold:3" throws, but adding
    // gold 5 and then gold 3 leaves one entry of 8.
    if (std::ranges::count(pairs, parts[0], &KivAwardMap::value_type::first) > 0) {
      throw JsonError(fmt::format("\"{}\" names {} twice", text, parts[0]));
    }
    pairs.emplace_back(parts[0], ParseTableInt(parts[1]));
  }
  return pairs;
}

}  // namespace KivFramework
