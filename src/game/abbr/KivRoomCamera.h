// The camera of the home view, and the pose from which it overlooks the room.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivCameraData.h"

namespace KivFramework {

class KivRoomCamera : public KivTouchControl {
 public:
  KivCameraData data;  // the overview

  // Takes the overview from a layout's last area, and goes there.
  void Init(const KivMapAbJsonArea& overview);

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
