/*
 * Reads a bag slot's number and gold price from JSON.
 */
#include "game/data/KivJsonBagPrice.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonBagPriceListMeta& row) {
  json.Read("id", row.id).Read("price", row.price);
}

}  // namespace KivFramework
