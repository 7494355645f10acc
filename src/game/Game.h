// The first include of every game header: the engine, with its names in the game's namespace.
#pragma once

#include "engine/Engine.h"

namespace KivFramework {

using namespace engine;

}  // namespace KivFramework
