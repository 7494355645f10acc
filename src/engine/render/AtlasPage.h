// One texture that is filled with small pictures, shelf by shelf. It always holds a white patch.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

class AtlasPage {
 public:
  AtlasPage(int width, int height);

  // The texel at which the picture now starts; none when there is no room for it.
  std::optional<Vec2> Add(const Bitmap& bitmap);
  // Whether a picture of that size fits on the page when it holds nothing else.
  bool Holds(int width, int height) const;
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
