/*
 * Turns a table's text into an int, throwing JsonError where ParseInt gives no number.
 */
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

int ParseTableInt(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) throw JsonError(fmt::format("\"{}\" is not a whole number", text));
  return *number;
}

}  // namespace KivFramework
