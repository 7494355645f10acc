// Photographs one object at a time, under its own light, on a transparent background.
#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace room {

class Studio {
 public:
  // Sets itself up in the current scene, which should show nothing else.
  explicit Studio(engine::Renderer& renderer);

  // A square picture, filled by the model as seen from the front left and a little above.
  engine::Bitmap Photograph(const engine::ModelPtr& model, const std::vector<engine::MaterialPtr>& materials,
                            int side);

 private:
  void Frame(const engine::Model& model);

  engine::Renderer& renderer_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Light> light_;
  engine::Ref<engine::MeshRenderer> subject_;
};

}  // namespace room
