/*
 * Takes a snapshot of the enabled renderers and one light as a camera sees them. Gather reads a
 * renderer's first material, lists the model as a caster if it casts shadows, and keeps it as an
 * item if its box may be in view. Comparing two snapshots tells whether to paint again.
 */
#include "engine/render/MeshScene.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

MeshLook LookOf(const Material& material, std::string_view colorName, std::string_view textureName) {
  const TexturePtr texture = material.GetTexture(textureName);
  // The revision makes two looks differ when the texture's contents have changed but the pointer
  // has not.
  return {material.GetColor(colorName), texture, texture ? texture->Revision() : 0};
}

MeshItem ItemOf(const MeshRenderer& renderer) {
  MeshItem item{.placed = {renderer.model, renderer.GetNode()->WorldMatrix()}};
  if (renderer.materials.empty() || !renderer.materials.front()) return item;
  const Material& material = *renderer.materials.front();
  item.look = LookOf(material, Material::kBaseColor, Material::kMainTex);
  item.blend = std::clamp(material.GetFloat(Material::kBlend, 1), 0.f, 1.f);
  // Left at its default when it would not show, so that changes to it cause no repainting.
  if (item.blend < 1) item.oldLook = LookOf(material, Material::kOldColor, Material::kOldTex);
  item.tiling = material.GetFloat(Material::kTiling, 1);
  item.lit = material.shader == Shader::Lit;
  return item;
}

// False when the whole box lies beyond one side of the view.
bool InView(const Bounds& bounds, const Mat4& toClip) {
  unsigned beyondForAll = ~0u;
  for (const Vec3& corner : bounds.Corners()) {
    const Vec4 clip = toClip * Vec4(corner, 1);
    // Each bit stands for one side, and only bits set by all corners survive: some corners beyond
    // the left (1) and the others beyond the right (2) give 0, which counts as in view.
    beyondForAll &= (clip.x < -clip.w ? 1 : 0) | (clip.x > clip.w ? 2 : 0) | (clip.y < -clip.w ? 4 : 0) |
                    (clip.y > clip.w ? 8 : 0) | (clip.w <= 0 ? 16 : 0);
  }
  return beyondForAll == 0;
}

void SetLight(MeshScene& scene, const Light& light) {
  scene.key = light.color;
  scene.sky = light.sky;
  scene.ground = light.ground;
  scene.shadows.range = light.range;
  if (const Node* node = light.GetNode()) {
    scene.shadows.center = node->WorldPosition();
    scene.shadows.direction = node->Forward();
  }
}

}  // namespace

MeshScene MeshScene::Gather(const Camera& camera, float aspect, Color background) {
  MeshScene scene{.viewProjection = camera.Projection(aspect) * camera.View(), .background = background};
  const auto& lights = EnabledList<Light>::All();
  const Light usual;
  SetLight(scene, lights.empty() ? usual : *lights.back());
  for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::All()) {
    if (!renderer->model || !camera.Sees(renderer->GetNode()->layer)) continue;
    MeshItem item = ItemOf(*renderer);
    // Before the view test, since something out of view can cast a shadow into it.
    if (renderer->castShadows) scene.shadows.casters.push_back(item.placed);
    if (InView(renderer->model->GetBounds(), scene.viewProjection * item.placed.world)) {
      scene.items.push_back(std::move(item));
    }
  }
  // Small things stand in front of large ones, and what they hide is then never shaded.
  std::ranges::stable_sort(scene.items, {}, [](const MeshItem& item) {
    // The footprint on the ground, in the model's own units: 2 by 3 is drawn before 10 by 10.
    const Vec3 size = item.placed.model->GetBounds().Size();
    return size.x * size.z;
  });
  return scene;
}

}  // namespace engine
