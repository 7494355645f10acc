// Draws the meshes and world sprites that one camera sees.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

class Camera;
class PictureCache;

class WorldPass {
 public:
  explicit WorldPass(PictureCache&) {}

  // Whether the camera sees anything; the renderer does not call Draw for one that does not.
  bool HasContent(const Camera&) const { return false; }
  // Lays the camera's view, premultiplied, over the target and returns the number of draw calls. With a
  // `background` it replaces every pixel of the target instead. The target has no depth buffer, and the
  // view takes its proportions. It may leave any GL state behind.
  int Draw(const Camera&, const gl::Target&, const Color* /*background*/) { return 0; }
};

}  // namespace engine
