// Turns a model's description, whose format Model.h gives, into triangles.
#pragma once

#include "engine/assets/Mesh.h"
#include "engine/core/Json.h"

namespace engine {

// Throws JsonError naming the part at fault.
Mesh BuildMesh(const Json& description);

}  // namespace engine
