/*
 * Reads a country's row, whose locate field becomes the table's key.
 */
#include "game/data/KivJsonCountry.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonCountryMeta& row) {
  json.Read("id", row.id).Read("locate", row.locate).Read("path", row.path);
}

}  // namespace KivFramework
