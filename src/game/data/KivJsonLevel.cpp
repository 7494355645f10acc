/*
 * Reads a level row; the award arrives as text and is parsed into the map here.
 */
#include "game/data/KivJsonLevel.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonLevelMeta& row) {
  json.Read("id", row.id).Read("exp", row.exp);
  std::string awd;
  json.Read("awd", awd);
  row.awd = ParsePipePairs(awd);
}

}  // namespace KivFramework
