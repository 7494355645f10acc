/*
 * Fills an avatar row from the `id` and `path` of its JSON object.
 */
#include "game/data/KivJsonHead.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonHeadMeta& row) {
  json.Read("id", row.id).Read("path", row.path);
}

}  // namespace KivFramework
