// The models and mesh textures that are on the graphics card. Each goes there when it is first drawn and
// stays for as long as it exists.
#pragma once

#include <map>
#include <memory>

#include "engine/assets/Model.h"
#include "engine/assets/Texture.h"
#include "engine/render/Gl.h"

namespace engine {

class MeshCache {
 public:
  // With position, normal and colour at the shader's locations 0, 1 and 2.
  void Draw(const ModelPtr& model);
  // Null binds plain white.
  void Bind(const TexturePtr& texture, int unit);
  void DropUnused();

 private:
  struct Geometry {
    explicit Geometry(const Mesh& mesh);

    gl::Vertices vertices;
    gl::Handle indices;
  };
  struct Image {
    int revision;
    gl::Texture texture;
  };

  std::map<std::weak_ptr<const Model>, Geometry, std::owner_less<>> geometries_;
  std::map<std::weak_ptr<Texture>, Image, std::owner_less<>> images_;
  gl::Texture white_{Bitmap(1, 1, {255, 255, 255, 255})};
};

}  // namespace engine
