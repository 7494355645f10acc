// The avatars that a player can pick.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonHeadMeta {
  int id = 0;
  std::string path;  // the picture
};
void FromJson(const Json& json, KivJsonHeadMeta& row);

class KivJsonHead : public KivJsonKeyedTable<int, KivJsonHeadMeta> {
 public:
  // Null when there is no such row.
  static const KivJsonHeadMeta* GetDataFromId(int id) { return dictTile->Find(id); }
};

}  // namespace KivFramework
