/*
 * Collects polygons as triangles and draws them in the order they were added. Add extends the last
 * batch while texture and mode stay the same, and otherwise starts another; Draw uploads all
 * vertices once and makes one call per batch. Draw keeps what was gathered, so Clear has to come
 * before the next frame's polygons. Batches hold plain pointers, so the textures must live until
 * Draw is done.
 */
#include "engine/render/Batcher.h"

#include <cstddef>

namespace engine {
namespace {

// Positions are in target pixels from the lower left corner: on a target 800 wide, x = 200 becomes
// 200 / 800 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
uniform vec2 targetSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = vec4(inPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
  uv = inUv;
  color = inColor;
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr std::string_view kFlatShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

Pixel ToPixel(Vec4 color) {
  // Clamping keeps bytes from wrapping and the half rounds to the nearest: 0.5 gives 128, 1 gives
  // 255.
  const glm::u8vec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

Batcher::Batcher()
    : textured_(kVertexShader, kTexturedShader),
      flat_(kVertexShader, kFlatShader),
      unfiltered_(gl::NewSampler()),
      buffer_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {
  // A bound sampler overrides the texture's own settings, so one texture can be drawn both ways.
  // All of these must be set: by default a sampler expects mipmaps and repeats.
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Batcher::Clear() {
  vertices_.clear();
  batches_.clear();
}

void Batcher::Add(const Polygon& polygon, const Picture& picture, Vec4 color, DrawMode mode) {
  if (polygon.size() < 3) return;
  // Only the last batch is extended, never an earlier match, since blending depends on order.
  // Textures A, B, A make three batches.
  if (batches_.empty() || batches_.back().texture != picture.texture || batches_.back().mode != mode) {
    batches_.push_back({picture.texture, mode, static_cast<GLint>(vertices_.size())});
  }
  // Corners with a cover below 1 get all four channels scaled, which fades a premultiplied colour
  // evenly.
  const Pixel full = ToPixel(color);
  const auto vertexOf = [&](const Corner& corner) {
    return Vertex{corner.position, picture.Uv(corner.uv),
                  corner.cover < 1 ? ToPixel(color * corner.cover) : full};
  };
  const Vertex first = vertexOf(polygon[0]);
  Vertex previous = vertexOf(polygon[1]);
  // Fans out from the first corner, which suits convex polygons: five corners give 0-1-2, 0-2-3
  // and 0-3-4, so nine vertices.
  for (size_t i = 2; i < polygon.size(); ++i) {
    const Vertex next = vertexOf(polygon[i]);
    vertices_.insert(vertices_.end(), {first, previous, next});
    batches_.back().count += 3;
    previous = next;
  }
}

int Batcher::Draw(const gl::Target& target) {
  if (batches_.empty()) return 0;
  target.Bind();
  gl::ResetState();
  buffer_.Bind();
  buffer_.Upload(std::as_bytes(std::span(vertices_)), GL_STREAM_DRAW);
  for (const Batch& batch : batches_) {
    const gl::Program& program = batch.mode.textured ? textured_ : flat_;
    program.Use();
    glUniform2f(program.Uniform("targetSize"), static_cast<float>(target.width),
                static_cast<float>(target.height));
    (batch.mode.blended ? glEnable : glDisable)(GL_BLEND);
    // The shader's `picture` is never set and so reads unit 0, where Bind puts the texture by
    // default.
    batch.texture->Bind();
    glBindSampler(0, batch.mode.filtered ? 0 : static_cast<GLuint>(unfiltered_));
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  // A sampler left bound would override the filtering of whatever is drawn from unit 0 next.
  glBindSampler(0, 0);
  return static_cast<int>(batches_.size());
}

}  // namespace engine
