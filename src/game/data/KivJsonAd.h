// The rewarded-ad placements.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonAdMeta {
  int id = 0;
  int openLev = 0;        // the player level from which it is offered
  int maxCount = 0;       // most views
  int watchCd = 0;        // seconds between views
  std::string eventType;  // handed to the ad service
  std::string award;      // an award string
};
void FromJson(const Json& json, KivJsonAdMeta& row);

class KivJsonAd : public KivJsonKeyedTable<int, KivJsonAdMeta> {
 public:
  // Null when there is no such row.
  static const KivJsonAdMeta* GetDataFromId(int id) { return dictTile->Find(id); }
};

}  // namespace KivFramework
