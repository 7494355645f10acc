/*
 * Draws pictures standing in the world as blended quads, back to front. Draw sorts the renderers,
 * sets target, program and blending once, then hands them one by one to DrawOne, which changes
 * just the texture and uniforms and so relies on that state. The vertex shader computes the
 * corners, so no vertex buffer is needed.
 */
#include "engine/render/WorldSprites.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "engine/render/PictureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"

namespace engine {
namespace {

// Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), the order a triangle strip
// needs.
constexpr const char* kVertexSource = R"(
  uniform mat4 toClip;
  uniform vec4 uvCorners;
  out vec2 uv;
  void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    uv = mix(uvCorners.xy, uvCorners.zw, corner);
    gl_Position = toClip * vec4(corner, 0.0, 1.0);
  })";

constexpr const char* kFragmentSource = R"(
  uniform sampler2D picture;
  uniform vec4 tint;
  in vec2 uv;
  out vec4 result;
  void main() { result = texture(picture, uv) * tint; })";

}  // namespace

WorldSprites::WorldSprites(PictureCache& pictures)
    : pictures_(pictures), program_(kVertexSource, kFragmentSource), noVertices_(gl::NewVertexArray()) {}

void WorldSprites::Draw(std::span<const SpriteRenderer*> sprites, const Mat4& viewProjection,
                        const gl::Target& target) {
  // Reorders the caller's own span. Within one layer rank and order the greater clip z, which is
  // farther away, comes first; full ties keep the order given.
  std::ranges::stable_sort(sprites, {}, [&](const SpriteRenderer* renderer) {
    const float depth = (viewProjection * Vec4(renderer->GetNode()->WorldPosition(), 1)).z;
    return std::tuple(renderer->LayerRank(), renderer->order, -depth);
  });
  target.Bind();
  program_.Use();
  glBindVertexArray(noVertices_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const SpriteRenderer* renderer : sprites) DrawOne(*renderer, viewProjection);
}

void WorldSprites::DrawOne(const SpriteRenderer& renderer, const Mat4& viewProjection) {
  const Sprite& sprite = *renderer.sprite;
  const Picture& picture = pictures_.Find(sprite, 1);
  if (picture.texture == nullptr) return;
  // A negative size mirrors about the pivot: with width 2 and pivot x 0.25 the quad spans -0.5 to
  // 1.5, flipped 0.5 to -1.5.
  const Vec2 size =
      sprite.Size() / sprite.PixelsPerUnit() * Vec2(renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1);
  const Mat4 sized = glm::scale(viewProjection * renderer.GetNode()->WorldMatrix(), {size, 1});
  const Mat4 toClip = glm::translate(sized, {-sprite.Pivot(), 0});
  const Vec4 uvCorners(picture.Uv({0, 0}), picture.Uv({1, 1}));
  const Color& tint = renderer.color;
  picture.texture->Bind();
  glUniformMatrix4fv(program_.Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
  glUniform4fv(program_.Uniform("uvCorners"), 1, glm::value_ptr(uvCorners));
  // Multiplied by alpha to suit the GL_ONE blend: (1, 0.5, 0, 0.5) is sent as (0.5, 0.25, 0, 0.5).
  glUniform4f(program_.Uniform("tint"), tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
