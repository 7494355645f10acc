// One square texture that is filled with small pictures, shelf by shelf. It always holds a white patch.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

class AtlasPage {
 public:
  explicit AtlasPage(int side);

  // The texel at which the picture now starts; none when there is no room for it.
  std::optional<Vec2> Add(const Bitmap& bitmap);
  void Clear();

  const gl::Texture& Texture() const { return texture_; }
  Vec2 WhiteTexel() const { return white_; }

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };

  Shelf* FindShelf(int width, int height);

  gl::Texture texture_;
  std::vector<Shelf> shelves_;
  Vec2 white_{};
};

}  // namespace engine
