// Draws the meshes and world sprites that one camera sees.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshPicture.h"
#include "engine/render/WorldSprites.h"

namespace engine {

class Camera;
class PictureCache;

class WorldPass {
 public:
  explicit WorldPass(PictureCache& pictures) : pictures_(pictures) {}

  // Whether the camera sees anything; the renderer does not call Draw for one that does not.
  bool HasContent(const Camera& camera) const;
  // Lays the camera's view, premultiplied, over the target and returns the number of draw calls. With a
  // `background` it replaces every pixel of the target instead. The target has no depth buffer, and the
  // view takes its proportions. It may leave any GL state behind. `settled` is as in MeshPicture::Draw.
  int Draw(const Camera& camera, const gl::Target& target, const Color* background, bool settled = false);

 private:
  PictureCache& pictures_;
  // Made when first needed: many scenes have neither.
  std::optional<MeshPicture> meshes_;
  std::optional<WorldSprites> sprites_;
};

}  // namespace engine
