/*
 * Registers the map's sorting layers in KivMapSort order, then gives the sprites found exactly
 * three levels below this node their layer and depth.
 */
#include "game/map/flat/KivMapIsometricSort.h"

#include "game/common/KivGameCommon.h"

namespace KivFramework {

REGISTER_COMPONENT(KivMapIsometricSort);

void KivMapIsometricSort::Describe(Fields& fields) {
  fields.Value("size", size);
  fields.Method("DrawSort", [this] { DrawSort(); });
}

void KivMapIsometricSort::OnStart() {
  // The map's layers draw in the order of KivMapSort, the ground first and the sky last.
  std::vector<std::string> layers;
  for (int sort = 0; sort <= static_cast<int>(KivMapSort::Sky); ++sort)
    layers.push_back(KivGameCommon::GetMapSortName(sort));
  SpriteRenderer::SetSortingLayers(std::move(layers));
  DrawSort();
}

void KivMapIsometricSort::DrawSort() {
  const float half = size / 2;
  for (Node* group : GetNode()->Children()) {
    for (Node* layer : group->Children()) {
      for (Node* item : layer->Children()) {
        auto* renderer = item->GetComponent<SpriteRenderer>();
        if (renderer == nullptr) continue;
        renderer->sortingLayer = layer->name;
        // Depth is three times the sprite's height above -half, divided by size. With size 600, y
        // -300 gives 0, y 0 gives 1.5 and y 300 gives 3; x and y stay as they are.
        const Vec3 p = item->WorldPosition();
        item->SetWorldPosition({p.x, p.y, (half + p.y + (half + p.y) * 2) / size});
      }
    }
  }
}

}  // namespace KivFramework
