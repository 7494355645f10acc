// Arithmetic on saved numbers is done in 64 bits and brought back with this, so that it never wraps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/Game.h"

namespace KivFramework {

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace KivFramework
