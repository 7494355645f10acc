/*
 * Reads the shop groups with their goods and looks a group up by its text id.
 */
#include "game/data/KivJsonShop.h"

#include "game/common/Hux.h"

namespace KivFramework {

void FromJson(const Json& json, ShopDataItem& row) {
  json.Read("type", row.type)
      .Read("idx", row.idx)
      .Read("gpid", row.gpid)
      .Read("awd", row.awd)
      .Read("time", row.time)
      .Read("title", row.title);
}

void FromJson(const Json& json, KivJsonShopMeta& row) {
  json.Read("id", row.id).Read("data", row.data);
}

// Unlike a lookup through At, an unknown id does not throw, so the caller has to test the result
// for null.
const KivJsonShopMeta* KivJsonShop::GetDataFromId(const std::string& id) {
  const KivJsonShopMeta* row = dictTile->Find(id);
  if (row == nullptr) Hux::Error("KivJsonShop's id is null:  " + id);
  return row;
}

}  // namespace KivFramework
