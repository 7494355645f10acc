/*
 * Reads an ad placement's row from JSON, each field from the key of the same name.
 */
#include "game/data/KivJsonAd.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonAdMeta& row) {
  json.Read("id", row.id)
      .Read("openLev", row.openLev)
      .Read("maxCount", row.maxCount)
      .Read("watchCd", row.watchCd)
      .Read("eventType", row.eventType)
      .Read("award", row.award);
}

}  // namespace KivFramework
