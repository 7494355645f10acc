// The picture of the meshes, kept for as long as nothing in it changes. It is the mean of several paintings,
// each shifted a little, which smooths the edges and softens the shadows. Where the drawing is done in
// software a view that moves is a smaller draft, and one that rests settles by one painting a frame.
#pragma once

#include <optional>

#include "engine/render/MeshPainter.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class MeshPicture {
 public:
  MeshPicture();

  // Blends the scene over the target, or replaces it, and returns the number of draw calls. `settled` asks
  // for the finished picture, however long that takes.
  int Draw(MeshScene scene, const gl::Target& target, bool blend, bool settled);

 private:
  bool Restart(MeshScene scene, int width, int height);
  int AddPainting();

  MeshPainter painter_;
  ScreenQuad copy_;
  bool inSoftware_;
  MeshScene scene_;
  std::optional<gl::DepthBuffer> depth_;  // one for all three, since they are painted one at a time
  std::optional<gl::Framebuffer> mean_;
  std::optional<gl::Framebuffer> latest_;
  std::optional<gl::Framebuffer> draft_;
  std::size_t paintings_ = 0;  // in the mean so far
};

}  // namespace engine
