// The price of each bag slot.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonBagPriceListMeta {
  int id = 0;     // slot number, from 1
  int price = 0;  // gold
};
void FromJson(const Json& json, KivJsonBagPriceListMeta& row);

class KivJsonBagPrice : public KivJsonKeyedTable<int, KivJsonBagPriceListMeta> {
 public:
  // Throws std::out_of_range when there is no such row.
  static const KivJsonBagPriceListMeta* GetDataFromId(int id) { return &dictTile->At(id, "KivJsonBagPrice"); }
};

}  // namespace KivFramework
