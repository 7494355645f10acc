// The states of a tile. The numbers are those of the save strings.
#pragma once

#include "game/Game.h"

namespace KivFramework {

enum class State { Normal = 0, Seal = 1, Box = 2, Bubble = 3 };

}  // namespace KivFramework
