// The countries that a player can pick, by locale code.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonCountryMeta {
  int id = 0;
  std::string locate;
  std::string path;  // the flag picture
};
void FromJson(const Json& json, KivJsonCountryMeta& row);

class KivJsonCountry
    : public KivJsonKeyedTable<std::string, KivJsonCountryMeta, &KivJsonCountryMeta::locate> {
 public:
  // Null when there is no such row.
  static const KivJsonCountryMeta* GetDataFromId(const std::string& id) { return dictTile->Find(id); }
};

}  // namespace KivFramework
