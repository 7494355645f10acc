// The two pictures that shadows are read from, redrawn only when a caster or the light changes: the depths
// that the key light sees, and a blurred plan of how high things stand. A surface that lies below the height
// of its surroundings gets less ambient light.
#pragma once

#include <optional>

#include "engine/render/MeshCache.h"
#include "engine/render/MeshScene.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class ShadowMaps {
 public:
  static constexpr int kDepthSide = 1024;
  // The plan holds heights from this far below the light's node to this far above it, as 0 to 1.
  static constexpr float kPlanReach = 1.2f;

  ShadowMaps();

  // Returns the number of draw calls.
  int Update(const ShadowScene& scene, MeshCache& meshes);
  void Bind(int depthUnit, int planUnit) const;
  // From the world to each picture's texture coordinates, with the depth or the height as z.
  Mat4 ToDepth() const;
  Mat4 ToPlan() const;

 private:
  void DrawCasters(const gl::Program& program, const Mat4& toClip, MeshCache& meshes) const;
  void DrawDepths(MeshCache& meshes) const;
  void DrawPlan(MeshCache& meshes) const;

  std::optional<ShadowScene> scene_;
  Mat4 lightClip_{1};
  Mat4 planClip_{1};
  gl::Handle depths_;
  gl::Handle depthFramebuffer_;
  gl::Framebuffer plan_;
  gl::Framebuffer halfBlurred_;
  gl::Program depthProgram_;
  gl::Program planProgram_;
  ScreenQuad blur_;
};

}  // namespace engine
