// A table of level maps. The game ships none, so the loader does not register it.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonMapMeta {
  int id = 0;
  int px = 0;
  int py = 0;
  int bigmap = 0;
  int hard = 0;
  int maxMoves = 0;
};
void FromJson(const Json& json, KivJsonMapMeta& row);

class KivJsonMap : public KivJsonKeyedTable<int, KivJsonMapMeta> {
 public:
  // Throws std::out_of_range when there is no such row.
  static const KivJsonMapMeta* GetDataFromId(int id) { return &dictTile->At(id, "KivJsonMap"); }
};

}  // namespace KivFramework
