// The prizes of the mystery boxes.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

// One prize.
struct KivJsonMBDatas {
  int id = 0;
  std::string boxDetail;  // an award key
  int count = 0;
  int props = 0;    // weight
  int props_h = 0;  // weight in the first box and in every tenth
};
void FromJson(const Json& json, KivJsonMBDatas& row);

struct KivJsonMysteryBoxMeta {
  std::string id;  // "box<group>-<step>"
  std::vector<KivJsonMBDatas> data;
  int count = 0;  // prizes drawn by one opening
};
void FromJson(const Json& json, KivJsonMysteryBoxMeta& row);

class KivJsonMysteryBox : public KivJsonKeyedTable<std::string, KivJsonMysteryBoxMeta> {
 public:
  // Levels 1 to 3 are "box1-1" to "box1-3", 4 is "box2-1". Throws std::out_of_range when there is no row.
  static const KivJsonMysteryBoxMeta* GetMBDataByLv(int level);
};

}  // namespace KivFramework
