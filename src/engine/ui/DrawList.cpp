/*
 * Refills the draw list from the interface tree. Each visible graphic draws through a Painter made
 * for its node, state and material, in the order of WalkUi. The debug overlay is added last, to
 * lie over everything.
 */
#include "engine/ui/DrawList.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/Graphic.h"

namespace engine {

void CollectUi(DrawList& list) {
  list.items.clear();
  list.canvasCenter = Screen::Size() / 2.0f;
  for (const UiEntry& entry : WalkUi()) {
    if (entry.graphic == nullptr || entry.state.alpha <= 0) continue;
    const Material* material = entry.graphic->material.get();
    // Only graphics with the Spotlight shader pass their root canvas's scale to the list.
    if (material != nullptr && material->shader == Shader::Spotlight) {
      list.canvasScale = entry.state.root->ScaleFactor();
    }
    Painter painter(list, *entry.node, entry.state, material);
    entry.graphic->Draw(painter);
  }
  DebugOverlay::Draw(list);
}

}  // namespace engine
