// The shop's groups of goods.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct ShopDataItem {
  std::string type;
  int idx = 0;
  std::string gpid;  // the store's product id
  std::string awd;   // an award string
  int time = 0;
  std::string title;
};
void FromJson(const Json& json, ShopDataItem& row);

struct KivJsonShopMeta {
  std::string id;
  std::vector<ShopDataItem> data;
};
void FromJson(const Json& json, KivJsonShopMeta& row);

class KivJsonShop : public KivJsonKeyedTable<std::string, KivJsonShopMeta> {
 public:
  // Null, after an error line, for an unknown group.
  static const KivJsonShopMeta* GetDataFromId(const std::string& id);
};

}  // namespace KivFramework
