/*
 * Draws the casters into two textures: their depths along the light, and their heights on a plan
 * seen along the y axis, which is then blurred. Update does nothing while the scene equals the one
 * last drawn; otherwise it stores the scene and both matrices first, because the drawing methods
 * read them from the members. Bind, ToDepth and ToPlan hand that result to whoever shades the
 * surfaces, so an Update has to come before them.
 */
#include "engine/render/ShadowMaps.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int kPlanSide = 256;
constexpr float kBlurStep = 0.09f;  // world units between the blur's samples

constexpr const char* kDepthVertex = R"(
  layout(location = 0) in vec3 position;
  uniform mat4 toClip;
  void main() { gl_Position = toClip * vec4(position, 1.0); })";

// The height travels in its own variable and z is written as 0, so a caster above or below the box
// is not clipped away. A point level with the box's centre has clip z 0 and so height 0.5.
constexpr const char* kPlanVertex = R"(
  layout(location = 0) in vec3 position;
  uniform mat4 toClip;
  out float height;
  void main() {
    vec4 clip = toClip * vec4(position, 1.0);
    height = clip.z * 0.5 + 0.5;
    gl_Position = vec4(clip.xy, 0.0, 1.0);
  })";

// What hangs high overhead, such as a roof, shades nothing.
constexpr const char* kPlanFragment = R"(
  in float height;
  out vec4 result;
  void main() { result = vec4(height > 1.5 ? 0.0 : height); })";

// The weights run 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1 and add up to 36, so a flat area keeps its
// height.
constexpr const char* kBlurFragment = R"(
  uniform vec2 stride;
  void main() {
    result = vec4(0.0);
    for (int i = -5; i <= 5; ++i) result += texture(source, uv + stride * float(i)) * float(6 - abs(i)) / 36.0;
  })";

Mat4 ClipToTexture() {
  return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
}

// Takes the box of that half size about a point to clip space.
Mat4 BoxToClip(Vec3 center, const Mat4& turn, Vec3 halfSize) {
  // Read from the right: the centre moves to the origin, the axes turn, and the division puts a
  // point one half size away at 1.
  return glm::scale(Mat4(1), 1.f / halfSize) * turn * glm::translate(Mat4(1), -center);
}

}  // namespace

ShadowMaps::ShadowMaps()
    : depths_(gl::NewTexture()),
      depthFramebuffer_(gl::NewFramebuffer()),
      plan_(kPlanSide, kPlanSide),
      halfBlurred_(kPlanSide, kPlanSide),
      depthProgram_(kDepthVertex, "void main() {}"),
      planProgram_(kPlanVertex, kPlanFragment),
      blur_(kBlurFragment) {
  glBindTexture(GL_TEXTURE_2D, depths_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kDepthSide, kDepthSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a shadow sampler returns the result of a depth test, and linear filtering
  // blends neighbouring results. Without it, linear filtering would make a depth texture
  // incomplete in OpenGL ES 3.0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, depthFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

int ShadowMaps::Update(const ShadowScene& scene, MeshCache& meshes) {
  if (scene_ == scene) return 0;
  scene_ = scene;
  const Mat4 alongLight = glm::mat4_cast(glm::inverse(LookRotation(scene.direction)));
  // The columns swap y and z, so height becomes the clip depth, and higher points get greater
  // values.
  const Mat4 heightAsZ(1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1);
  lightClip_ = BoxToClip(scene.center, alongLight, Vec3(1, 1, 4) * scene.range);
  planClip_ = BoxToClip(scene.center, heightAsZ, {scene.range, scene.range, kPlanReach});
  DrawDepths(meshes);
  DrawPlan(meshes);
  // Each caster is drawn once into each picture, and the blur takes two more calls: 3 casters make
  // 8.
  return 2 * static_cast<int>(scene.casters.size()) + 2;
}

void ShadowMaps::DrawCasters(const gl::Program& program, const Mat4& toClip, MeshCache& meshes) const {
  program.Use();
  for (const auto& [model, world] : scene_->casters) {
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip * world));
    meshes.Draw(model);
  }
}

void ShadowMaps::DrawDepths(MeshCache& meshes) const {
  gl::Target{depthFramebuffer_, 0, 0, kDepthSide, kDepthSide}.Bind();
  // A clear is not bounded by the viewport, so it empties the rim too, which the narrower viewport
  // below then keeps casters out of.
  glClear(GL_DEPTH_BUFFER_BIT);
  // The rim stays empty, so that all that is out of range is in the light.
  glViewport(1, 1, kDepthSide - 2, kDepthSide - 2);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  DrawCasters(depthProgram_, lightClip_, meshes);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void ShadowMaps::DrawPlan(MeshCache& meshes) const {
  plan_.Whole().Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  // The maximum keeps the highest caster at each texel whatever the order of drawing, so no depth
  // buffer is needed. The usual equation is put back afterwards, as later blending relies on it.
  glBlendEquation(GL_MAX);
  DrawCasters(planProgram_, planClip_, meshes);
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);

  const GLint stride = blur_.Use().Uniform("stride");
  // The plan is 2 * range world units wide and 1 wide in texture coordinates. With a range of 4.5
  // the step is 0.09 / 9 = 0.01.
  const float step = kBlurStep / (2 * scene_->range);
  glUniform2f(stride, step, 0);
  // Blurring across and then up gives the full square blur with 22 samples a texel instead of 121.
  // The second picture is needed because a pass cannot read the texture it writes.
  blur_.Draw(plan_.Color(), halfBlurred_.Whole());
  glUniform2f(stride, 0, step);
  blur_.Draw(halfBlurred_.Color(), plan_.Whole());
}

void ShadowMaps::Bind(int depthUnit, int planUnit) const {
  glActiveTexture(GL_TEXTURE0 + depthUnit);
  glBindTexture(GL_TEXTURE_2D, depths_);
  plan_.Color().Bind(planUnit);
}

Mat4 ShadowMaps::ToDepth() const {
  // Matches the smaller viewport of DrawDepths: clip 1 lands at 0.5 + 0.5 * 1022 / 1024 = 1023 /
  // 1024, just inside the one-texel rim.
  constexpr float kInsideRim = (kDepthSide - 2.f) / kDepthSide;
  return glm::scale(ClipToTexture(), {kInsideRim, kInsideRim, 1}) * lightClip_;
}

Mat4 ShadowMaps::ToPlan() const {
  return ClipToTexture() * planClip_;
}

}  // namespace engine
