/*
 * Draws a scene's items with variants of one shader, chosen by what each item needs. Scene-wide
 * uniforms are set when the program differs from the last item's, the others for each item. The
 * shadow maps must be updated before the items are drawn, since SetScene takes their matrices.
 */
#include "engine/render/MeshPainter.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

enum Unit { kMainUnit, kOldUnit, kDepthUnit, kPlanUnit };

// A shadow is looked up this many texels off the surface, so that no surface shadows itself.
constexpr float kShadowLift = 2.4f;

// Texture coordinates come from the model-space position, seen along the axis where the normal is
// largest. An upward normal takes the sky colour, a downward one the ground's, a level one the
// middle. At glow 1 the ambient part is 1.06 times the vertex colour and the direct part is 0.
constexpr const char* kVertexSource = R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 color;  // alpha is glow
  uniform mat4 world, toClip, toDepth, toPlan;
  uniform vec3 toLight, key, sky, ground;
  uniform float tiling, shadowLift;
  out vec3 ambient, direct, inDepth, inPlan;
  out vec2 uv;

  void main() {
    vec3 place = (world * vec4(position, 1.0)).xyz;
    gl_Position = toClip * vec4(place, 1.0);
    ambient = color.rgb;
  #ifdef TEXTURED
    vec3 axis = abs(normal);
    uv = tiling * (axis.y > max(axis.x, axis.z) ? position.xz : axis.x > axis.z ? position.zy : position.xy);
  #endif
  #ifdef LIT
    vec3 outward = normalize(mat3(world) * normal);
    ambient *= mix(mix(ground, sky, outward.y * 0.5 + 0.5), vec3(1.06), color.a);
    direct = color.rgb * key * max(dot(outward, toLight), 0.0) * (1.0 - color.a);
    inDepth = (toDepth * vec4(place + outward * shadowLift, 1.0)).xyz;
    inPlan = (toPlan * vec4(place + vec3(0.25, 0.0, 0.25) * outward, 1.0)).xyz;
    inPlan.z += color.a;
  #endif
  })";

// The plan's shade is full once its value exceeds inPlan.z by 0.3125. Its curve flattens towards
// the end: red keeps 0.775 at shade 0.5 and 0.7 at shade 1.
constexpr const char* kFragmentSource = R"(
  uniform sampler2D mainTexture, oldTexture, plan;
  uniform highp sampler2DShadow depths;
  uniform vec3 mainColor, oldColor;
  in vec3 ambient, direct, inDepth, inPlan;
  in vec2 uv;
  out vec4 result;

  void main() {
    vec3 surface = mainColor;
  #ifdef TEXTURED
    surface *= texture(mainTexture, uv).rgb;
  #endif
  #ifdef BLENDING
    surface += oldColor * texture(oldTexture, uv).rgb;
  #endif
  #ifdef LIT
    float shade = clamp((texture(plan, inPlan.xy).r - inPlan.z) * 3.2, 0.0, 1.0);
    vec3 open = 1.0 - shade * (2.0 - shade) * vec3(0.3, 0.33, 0.31);
    result = vec4(surface * open * (ambient + direct * texture(depths, inDepth)), 1.0);
  #else
    result = vec4(surface * ambient, 1.0);
  #endif
  })";

void Set(const gl::Program& program, const char* name, const Mat4& value) {
  glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Set(const gl::Program& program, const char* name, Color value, float weight = 1) {
  glUniform3f(program.Uniform(name), value.r * weight, value.g * weight, value.b * weight);
}

}  // namespace

int MeshPainter::Paint(const MeshScene& scene, const gl::Target& target, const Jitter& jitter) {
  meshes_.DropUnused();
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
  const int shadowCalls = shadows_.Update(scene.shadows, meshes_);
  shadows_.Bind(kDepthUnit, kPlanUnit);

  target.Bind();
  const Color& back = scene.background;
  // Premultiplied by alpha, as blending with GL_ONE expects: white at alpha 0.25 clears to 0.25 in
  // all four channels.
  glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Clip space spans 2 units, so 0.25 pixels on a target 1000 wide become 0.0005.
  const Vec2 shift = 2.f * jitter.view / Vec2(target.width, target.height);
  const Mat4 toClip = glm::translate(Mat4(1), {shift, 0}) * scene.viewProjection;
  const gl::Program* current = nullptr;
  for (const MeshItem& item : scene.items) {
    const gl::Program& program = ProgramFor(item);
    // Programs are compared by address, which holds because a std::map does not move its elements
    // when others are added.
    if (std::exchange(current, &program) != &program) SetScene(program, scene, toClip, jitter.shadow);
    DrawItem(program, item);
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  return shadowCalls + static_cast<int>(scene.items.size());
}

const gl::Program& MeshPainter::ProgramFor(const MeshItem& item) {
  std::string defines;
  if (item.lit) defines += "#define LIT\n";
  // Blending samples the old texture, so it needs texture coordinates even when the new look has
  // no texture; Bind then supplies white for that.
  if (item.look.texture || item.blend < 1) defines += "#define TEXTURED\n";
  if (item.blend < 1) defines += "#define BLENDING\n";
  if (!programs_.contains(defines)) {
    programs_.try_emplace(defines, defines + kVertexSource, defines + kFragmentSource);
  }
  return programs_.at(defines);
}

void MeshPainter::SetScene(const gl::Program& program, const MeshScene& scene, const Mat4& toClip,
                           Vec2 shadowShift) {
  constexpr float kTexel = 1.f / ShadowMaps::kDepthSide;
  program.Use();
  Set(program, "toClip", toClip);
  // The shift is in texels, while the map's coordinates run from 0 to 1. The -0.3 also lowers the
  // compared depth a little, against self-shadowing.
  Set(program, "toDepth", glm::translate(Mat4(1), Vec3(shadowShift, -0.3f) * kTexel) * shadows_.ToDepth());
  Set(program, "toPlan", shadows_.ToPlan());
  Set(program, "key", scene.key);
  Set(program, "sky", scene.sky);
  Set(program, "ground", scene.ground);
  glUniform3fv(program.Uniform("toLight"), 1, glm::value_ptr(-scene.shadows.direction));
  // Turns texels into world units, taking the map to span the range to both sides: at range 12 the
  // lift is 57.6 / kDepthSide.
  glUniform1f(program.Uniform("shadowLift"), kShadowLift * kTexel * 2 * scene.shadows.range);
  glUniform1i(program.Uniform("mainTexture"), kMainUnit);
  glUniform1i(program.Uniform("oldTexture"), kOldUnit);
  glUniform1i(program.Uniform("depths"), kDepthUnit);
  glUniform1i(program.Uniform("plan"), kPlanUnit);
}

void MeshPainter::DrawItem(const gl::Program& program, const MeshItem& item) {
  Set(program, "world", item.placed.world);
  Set(program, "mainColor", item.look.color, item.blend);
  Set(program, "oldColor", item.oldLook.color, 1 - item.blend);
  glUniform1f(program.Uniform("tiling"), item.tiling);
  meshes_.Bind(item.oldLook.texture, kOldUnit);
  meshes_.Bind(item.look.texture, kMainUnit);
  // A mirrored model, for instance one scaled by -1 along x, has its triangles wound the other
  // way, and culling would remove its front.
  glFrontFace(glm::determinant(item.placed.world) < 0 ? GL_CCW : GL_CW);
  meshes_.Draw(item.placed.model);
}

}  // namespace engine
