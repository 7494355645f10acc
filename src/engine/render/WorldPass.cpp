/*
 * Draws what one camera sees into a target: the background and meshes first, then the sprites.
 * Both renderers are built on first need and kept for later frames. HasContent applies the same
 * tests as Draw, so a caller can skip a camera that would add nothing.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"

namespace engine {
namespace {

bool SeesMeshes(const Camera& camera) {
  return std::ranges::any_of(EnabledList<MeshRenderer>::All(), [&](const MeshRenderer* renderer) {
    // A renderer without a model does not count, so it cannot bring in the mesh renderer by
    // itself.
    return renderer->model && camera.Sees(renderer->GetNode()->layer);
  });
}

std::vector<const SpriteRenderer*> SpritesSeenBy(const Camera& camera) {
  std::vector<const SpriteRenderer*> seen;
  for (const SpriteRenderer* renderer : EnabledList<SpriteRenderer>::All()) {
    if (renderer->sprite && camera.Sees(renderer->GetNode()->layer)) seen.push_back(renderer);
  }
  return seen;
}

}  // namespace

bool WorldPass::HasContent(const Camera& camera) const {
  return SeesMeshes(camera) || !SpritesSeenBy(camera).empty();
}

int WorldPass::Draw(const Camera& camera, const gl::Target& target, const Color* background, bool settled) {
  // The target must have a height above 0, as it is the divisor here.
  const float aspect = static_cast<float>(target.width) / static_cast<float>(target.height);
  glDisable(GL_SCISSOR_TEST);
  int calls = 0;
  // A background goes through the mesh renderer even when no mesh is seen, because that is what
  // paints it here.
  if (background != nullptr || SeesMeshes(camera)) {
    if (!meshes_) meshes_.emplace();
    const Color behind = background != nullptr ? *background : Color::Clear();
    calls += meshes_->Draw(MeshScene::Gather(camera, aspect, behind), target, background == nullptr, settled);
  }
  auto sprites = SpritesSeenBy(camera);
  if (!sprites.empty()) {
    if (!sprites_) sprites_.emplace(pictures_);
    sprites_->Draw(sprites, camera.Projection(aspect) * camera.View(), target);
  }
  // Each sprite is counted as one draw call.
  return calls + static_cast<int>(sprites.size());
}

}  // namespace engine
