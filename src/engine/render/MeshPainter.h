// Draws the meshes of a scene once, lit at their vertices and shadowed at their pixels.
#pragma once

#include <map>
#include <string>

#include "engine/render/MeshCache.h"
#include "engine/render/MeshScene.h"
#include "engine/render/ShadowMaps.h"

namespace engine {

class MeshPainter {
 public:
  // Small shifts. The mean of pictures painted with different ones has smooth edges and soft shadows.
  struct Jitter {
    Vec2 view{0};    // pixels
    Vec2 shadow{0};  // texels of the shadow map
  };

  // Fills the target, which has a depth buffer, and returns the number of draw calls.
  int Paint(const MeshScene& scene, const gl::Target& target, const Jitter& jitter);

 private:
  const gl::Program& ProgramFor(const MeshItem& item);
  void SetScene(const gl::Program& program, const MeshScene& scene, const Mat4& toClip, Vec2 shadowShift);
  void DrawItem(const gl::Program& program, const MeshItem& item);

  MeshCache meshes_;
  ShadowMaps shadows_;
  std::map<std::string, gl::Program> programs_;  // by their #define lines
};

}  // namespace engine
