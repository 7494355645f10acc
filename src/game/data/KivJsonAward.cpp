/*
 * Reads reward lists from JSON, with one overload for a list and one for an entry.
 */
#include "game/data/KivJsonAward.h"

namespace KivFramework {

void FromJson(const Json& json, KivAwdData& row) {
  json.Read("id", row.id).Read("awd", row.awd);
}

void FromJson(const Json& json, KivJsonAwdMeta& row) {
  json.Read("id", row.id).Read("data", row.data);
}

}  // namespace KivFramework
