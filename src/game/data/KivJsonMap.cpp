/*
 * Fills a map row, whose six members are whole numbers, from the JSON members of the same names.
 */
#include "game/data/KivJsonMap.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonMapMeta& row) {
  json.Read("id", row.id)
      .Read("px", row.px)
      .Read("py", row.py)
      .Read("bigmap", row.bigmap)
      .Read("hard", row.hard)
      .Read("maxMoves", row.maxMoves);
}

}  // namespace KivFramework
