// The device's back key: a first press tells the player to press again, and a second within 2 seconds
// quits the game.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivQuitGame : public Component {
 public:
  static constexpr double kWindow = 2;  // seconds

  bool IsTiming = false;
  double CountDown = 0;  // seconds since the start at the first press; 0 for none

 protected:
  void OnFrame() override;
};

}  // namespace KivFramework
