// The camera stop of one area. In an authoring scene its node stands where the area's marker goes.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivCameraData.h"

namespace KivFramework {

class KivTaskPoint : public Component {
 public:
  KivCameraData data;

  void Init(const KivMapAbJsonArea& area) { data = KivCameraData::FromLayout(area.point); }

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
