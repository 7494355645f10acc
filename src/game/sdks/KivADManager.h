// The bookkeeping of rewarded ads: the placements of the ad table, by id.
#pragma once

#include <map>

#include "game/Game.h"
#include "game/data/KivJsonAd.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivADManager : public Singleton<KivADManager> {
 public:
  // Takes the ad table's rows; the tables are loaded by then.
  void Init();
  // Null for a placement the table lacks.
  const KivJsonAdMeta* Find(int id) const;

 private:
  std::map<int, KivJsonAdMeta> adDic_;
};

}  // namespace KivFramework
