// Chance and rectangles, as the game's rules use them.
#pragma once

#include <cmath>

#include "game/Game.h"

namespace KivFramework {

class KivMathUtility {
 public:
  // `max` is excluded.
  static int Rand(int max) { return Rand(0, max); }
  static int Rand(int min, int max) { return Random::Range(min, max); }
  // Both ends are included.
  static float RandF(float max) { return Random::Value() * max; }
  static float RandF(float min, float max) { return Random::Range(min, max); }

  // Rectangles that only touch intersect too.
  static bool RectIntersect(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::abs(a.Center() - b.Center());
    return apart.x <= (a.width + b.width) / 2 && apart.y <= (a.height + b.height) / 2;
  }
};

}  // namespace KivFramework
