/*
 * Folds a group into the state of its subtree: alphas multiply, so 0.5 inside 0.5 gives 0.25, and
 * one untouchable group is enough to block touches.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Affect(UiState& state) const {
  state.alpha *= std::clamp(alpha, 0.0f, 1.0f);
  state.touchable = state.touchable && touchable;
}

void CanvasGroup::Describe(Fields& fields) {
  fields.Value("alpha", alpha);
  fields.Value("touchable", touchable);
}

}  // namespace engine
