// The small text forms of the guide table, as plain functions: comparisons, start conditions and the
// once-flag text of the player record field "guide" (character i is '1' once the guide whose "once" is i
// has started).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KivFramework {

// value op number, for op one of ">", ">=", "=", "<", "<="; any other op is false.
bool GuideCompare(int value, std::string_view op, int number);

// A start condition "field|op|number". An empty one holds; one of another shape, or whose number is not an
// integer, does not. `field` reads a player-record field; text that is not a number counts as 0.
bool GuideConditionHolds(std::string_view condition,
                         const std::function<std::string(const std::string&)>& field);

// Whether the flag of index `once` is set. Index 0 and below never count as set.
bool GuideFlagSet(std::string_view flags, int once);
// The flag text with the flag of index `once` set; -1 (and below) leaves it as it is. An empty text counts
// as "0".
std::string GuideSetFlag(std::string flags, int once);

// The parts of a text between "|".
std::vector<std::string> GuideSplit(std::string_view text);

}  // namespace KivFramework
