/*
 * Describes a sprite's fields and keeps the enabled renderers in EnabledList. The layer names are
 * shared by all renderers, while each stores only its layer's name.
 */
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>

#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

ProcessLocal<std::vector<std::string>> sortingLayers;

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSortingLayers(std::vector<std::string> names) {
  *sortingLayers = std::move(names);
}

// With the layers "ground" and "trees", "trees" gives 1 and an unnamed "sky" gives -1. The name is
// looked up on each call, so new layers count at once.
int SpriteRenderer::LayerRank() const {
  const auto found = std::ranges::find(*sortingLayers, sortingLayer);
  return found == sortingLayers->end() ? -1 : static_cast<int>(found - sortingLayers->begin());
}

void SpriteRenderer::Describe(Fields& fields) {
  fields.Value("sprite", sprite);
  fields.Value("color", color);
  fields.Value("flipX", flipX);
  fields.Value("flipY", flipY);
  fields.Value("sortingLayer", sortingLayer);
  fields.Value("order", order);
}

void SpriteRenderer::OnEnable() {
  EnabledList<SpriteRenderer>::Add(this);
}

void SpriteRenderer::OnDisable() {
  EnabledList<SpriteRenderer>::Remove(this);
}

}  // namespace engine
