// The resource table: the file and kind of everything that the game loads by number.
#pragma once

#include <limits>

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

// A row's "preload" text, such as "lv=2;c=3;lt=1".
struct KivPreloadData {
  int level = std::numeric_limits<int>::max();  // "lv"
  int count = 0;                                // "c"
  bool toLayer = true;                          // false for "lt=1"
};

struct KivJsonResMeta {
  int id = 0;
  int type = 0;  // a KivResourceType
  std::string file;
  std::string frame;  // the sprite inside an atlas, or the component to set up
  std::string param;
  float imgscale = 0;
  std::string fileName;  // `file` after its last "/"
  std::optional<KivPreloadData> preloadData;
};
void FromJson(const Json& json, KivJsonResMeta& row);

class KivJsonRes : public KivJsonDataBase<KivJsonResMeta> {
 public:
  // Null when there is no such row. Of two rows with one key the later counts.
  static const KivJsonResMeta* GetDataFromId(int id);
  static const KivJsonResMeta* GetDataFromName(const std::string& fileName);
  // The rows of the preload levels up to `level`, level by level in the order that the file first names them.
  static std::vector<const KivJsonResMeta*> Preload(int level);

 private:
  void Clear() override;
  void Add(KivJsonResMeta row) override;
};

}  // namespace KivFramework
