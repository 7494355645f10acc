// The player levels. The number of rows is the highest level.
#pragma once

#include "game/Game.h"
#include "game/data/KivAwardMap.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonLevelMeta {
  int id = 0;       // the level
  int exp = 0;      // experience needed to leave it
  KivAwardMap awd;  // in the table: "1001:1|10201:2"
};
void FromJson(const Json& json, KivJsonLevelMeta& row);

class KivJsonLevel : public KivJsonKeyedTable<int, KivJsonLevelMeta> {
 public:
  // Null for a level without a row.
  static const KivJsonLevelMeta* GetDataFromId(int level) { return dictTile->Find(level); }
};

}  // namespace KivFramework
