// The ring of six stars that flashes where a flying icon lands. Its template has the stars as the children
// "0" to "5".
#pragma once

#include <functional>

#include "game/Game.h"

namespace KivFramework {

class KivEffectStar : public Component {
 public:
  static constexpr int kStars = 6;
  static constexpr float kSeconds = 0.8f;
  static constexpr float kRadius = 1;  // world units
  static constexpr float kJitter = 0.6f;

  // Sends the stars out; `done` runs when they have gone.
  void StartFly(std::function<void()> done);
};

}  // namespace KivFramework
