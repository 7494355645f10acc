// Gathers a frame's flat polygons, and draws each run that has the same texture and mode with one call.
#pragma once

#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Polygon.h"

namespace engine {

// Without a graphics card every pixel costs, so a big polygon is worth a call of its own in a cheaper mode.
struct DrawMode {
  bool blended = true;
  bool textured = true;
  bool filtered = true;

  bool operator==(const DrawMode&) const = default;
};

class Batcher {
 public:
  Batcher();

  void Clear();
  // `color` is premultiplied.
  void Add(const Polygon& polygon, const Picture& picture, Vec4 color, DrawMode mode = {});
  const gl::Texture* LastTexture() const { return batches_.empty() ? nullptr : batches_.back().texture; }
  // Returns the number of draw calls.
  int Draw(const gl::Target& target);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };
  struct Batch {
    const gl::Texture* texture = nullptr;
    DrawMode mode;
    GLint first = 0;
    GLsizei count = 0;
  };

  gl::Program textured_;
  gl::Program flat_;
  gl::Handle unfiltered_;
  gl::Vertices buffer_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
