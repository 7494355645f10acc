// Where the game's fixed screen lies in a window of any size.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// The largest rectangle of whole pixels with the screen's proportions, in the middle of the window.
inline Rect Letterbox(Vec2 windowSize, Vec2 screenSize) {
  const Vec2 fit = windowSize / screenSize;
  const Vec2 size = glm::max(glm::round(screenSize * std::min(fit.x, fit.y)), 1.0f);
  const Vec2 corner = glm::floor((windowSize - size) / 2.0f);
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace engine
