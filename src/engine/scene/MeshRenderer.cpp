/*
 * Lists a renderer while it is enabled and gives it a material of its own on request.
 */
#include "engine/scene/MeshRenderer.h"

#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

Material& MeshRenderer::GetMaterial() {
  MaterialPtr& first = materials.empty() ? materials.emplace_back() : materials.front();
  if (!first) first = std::make_shared<Material>();
  // The vector's own pointer counts as one, so more means another holder, whose material must not
  // change.
  if (first.use_count() > 1) first = first->Copy();
  return *first;
}

void MeshRenderer::Describe(Fields& fields) {
  fields.Value("model", model);
  fields.Value("materials", materials);
  fields.Value("castShadows", castShadows);
}

void MeshRenderer::OnEnable() {
  EnabledList<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
  EnabledList<MeshRenderer>::Remove(this);
}

}  // namespace engine
