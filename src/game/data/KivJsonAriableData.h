// The variables table: named numbers that are handed to KivGameCommon.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonAriableValueMeta {
  int id = 0;
  std::string name;
  int value = 0;
};
void FromJson(const Json& json, KivJsonAriableValueMeta& row);

class KivJsonAriableData : public KivJsonDataBase<KivJsonAriableValueMeta> {
 private:
  void Add(KivJsonAriableValueMeta row) override;
};

}  // namespace KivFramework
