// Drives the radial countdown fill of a tile view. Each SetCD aims a drain at a new fraction over some
// seconds; the drain does not stop there but goes on at the same pace, so that a ring fed once a second
// falls smoothly between the calls.
#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace KivFramework {

class KivRingProcess : public Component {
 public:
  // `time` 0 jumps to `process` at once.
  void SetCD(float process, float time);
  float CurrentAmount() const { return currentAmout; }

  float speed = 0;  // fill per second of the running drain
  Ref<Image> m_Image;
  float targetProcess = 1;
  float currentAmout = 1;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace KivFramework
