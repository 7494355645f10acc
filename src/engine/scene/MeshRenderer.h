// Shows a model at its node.
//   "MeshRenderer": {"model": "models/barrel"}
//   "MeshRenderer": {"model": {"box": [4, 0.1, 4]}, "castShadows": false,
//                    "materials": [{"textures": {"_MainTex": "art/room/floor_worn"}}]}
// Each of "materials" is a path or a material written in place; without one it is lit and white.
#pragma once

#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Model.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  ModelPtr model;
  std::vector<MaterialPtr> materials;  // it is drawn with the first
  bool castShadows = true;

  // The first material, made when there is none, and first copied when anybody else holds it: a change to
  // it shows on this object alone.
  Material& GetMaterial();

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
