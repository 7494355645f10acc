// Named lists of rewards.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivAwdData {
  int id = 0;
  std::string awd;  // an award string
};
void FromJson(const Json& json, KivAwdData& row);

struct KivJsonAwdMeta {
  std::string id;
  std::vector<KivAwdData> data;
};
void FromJson(const Json& json, KivJsonAwdMeta& row);

class KivJsonAward : public KivJsonKeyedTable<std::string, KivJsonAwdMeta> {
 public:
  // Throws std::out_of_range when there is no such row.
  static const KivJsonAwdMeta* GetAwdByName(const std::string& id) {
    return &dictTile->At(id, "KivJsonAward");
  }
};

}  // namespace KivFramework
