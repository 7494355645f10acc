/*
 * Conditions are cut at their bars by GuideSplit and judged by GuideCompare, while the once-flags
 * live in a text indexed by position. No state is kept here, so a caller must store what
 * GuideSetFlag returns.
 */
#include "game/guide/KivGuideRules.h"

#include <vector>

#include "engine/core/Text.h"
#include "game/common/KivGameTools.h"

namespace KivFramework {

bool GuideCompare(int value, std::string_view op, int number) {
  if (op == ">") return value > number;
  if (op == ">=") return value >= number;
  if (op == "=") return value == number;
  if (op == "<") return value < number;
  if (op == "<=") return value <= number;
  return false;
}

std::vector<std::string> GuideSplit(std::string_view text) {
  std::vector<std::string> parts;
  while (true) {
    const auto bar = text.find('|');
    // With no bar left, substr up to npos takes the whole rest, so even an empty text yields one
    // part.
    parts.emplace_back(text.substr(0, bar));
    if (bar == std::string_view::npos) return parts;
    text.remove_prefix(bar + 1);
  }
}

bool GuideConditionHolds(std::string_view condition,
                         const std::function<std::string(const std::string&)>& field) {
  if (condition.empty()) return true;
  const std::vector<std::string> parts = GuideSplit(condition);
  if (parts.size() != 3) return false;
  const std::optional<int> number = ParseInt(parts[2]);
  // Checked before `field` is called, so a malformed condition reads no record.
  if (!number) return false;
  return GuideCompare(KivGameTools::IntParse(field(parts[0])), parts[1], *number);
}

bool GuideFlagSet(std::string_view flags, int once) {
  if (once <= 0 || static_cast<std::size_t>(once) >= flags.size()) return false;
  return flags[static_cast<std::size_t>(once)] == '1';
}

std::string GuideSetFlag(std::string flags, int once) {
  // A negative index would wrap to a huge size in the cast below.
  if (once < 0) return flags;
  if (flags.empty()) flags.push_back('0');
  const auto index = static_cast<std::size_t>(once);
  if (index < flags.size()) {
    flags[index] = '1';
  } else {
    // For "0" and once 3 this adds two zeros, then the '1' makes "0001".
    flags.append(index - flags.size(), '0');
    flags.push_back('1');
  }
  return flags;
}

}  // namespace KivFramework
