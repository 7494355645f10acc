// Draws the sprites that stand in the world.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

class PictureCache;
class SpriteRenderer;

class WorldSprites {
 public:
  explicit WorldSprites(PictureCache& pictures);

  // Sorts them and lays them over the target, one draw call each.
  void Draw(std::span<const SpriteRenderer*> sprites, const Mat4& viewProjection, const gl::Target& target);

 private:
  void DrawOne(const SpriteRenderer& renderer, const Mat4& viewProjection);

  PictureCache& pictures_;
  gl::Program program_;
  gl::Handle noVertices_;
};

}  // namespace engine
