// The camera stop of one area. In an authoring scene its node stands where the area's marker goes, and a tap
// on it flies the room camera there along the stop's path, to try the flight out.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivCameraData.h"

namespace KivFramework {

class KivTaskPoint : public Component, public PressHandler {
 public:
  KivCameraData data;
  bool iseditor = false;  // in the authoring scene
  Ref<Node> path;         // its children are the points between the overview and this stop

  void Init(const KivMapAbJsonArea& area) { data = KivCameraData::FromLayout(area.point); }
  // Takes the main camera's pose.
  void SetData();
  // Puts the main camera at the stop and lets it turn within the stop's limits.
  void Goto();

  void OnPointerDown(const PointerEvent& event) override;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
