// What a reward, a product or a level gives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

// Key and count, in the order written. A key is "diamond", "gold", "heart", "exp", "fish", "unheart"
// (minutes of unlimited hearts) or an element id.
using KivAwardMap = std::vector<std::pair<std::string, int>>;

// Adds the count to the key's entry, or appends the key: each key stays once, where it first came.
void AddAward(KivAwardMap& awards, const std::string& key, int count);

// Reads a table's "key:count|key:count". Throws JsonError for any other text and for a repeated key.
KivAwardMap ParsePipePairs(std::string_view text);

}  // namespace KivFramework
