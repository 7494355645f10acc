/*
 * Narrows the inherited clip to the node's screen rectangle, so nested clips leave only their
 * common area.
 */
#include "engine/ui/RectClip.h"

#include "engine/ui/Canvas.h"

namespace engine {

REGISTER_COMPONENT(RectClip);

void RectClip::Affect(UiState& state) const {
  const Rect own = state.root->WorldToScreen(GetNode()->WorldRect());
  state.clip = state.clip ? state.clip->Intersection(own) : own;
}

}  // namespace engine
