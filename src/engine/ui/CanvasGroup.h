// Fades a whole subtree, or lets touches pass through it.
//   "CanvasGroup": {"alpha": 0.5, "touchable": false}
#pragma once

#include "engine/ui/UiTree.h"

namespace engine {

class CanvasGroup : public UiElement {
 public:
  float alpha = 1;
  bool touchable = true;  // whatever the alpha

  void Affect(UiState& state) const override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
