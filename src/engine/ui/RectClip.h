// Nothing of this node or its descendants shows or takes touches outside the node's rectangle.
//   "RectClip": {}
#pragma once

#include "engine/ui/UiTree.h"

namespace engine {

class RectClip : public UiElement {
 public:
  void Affect(UiState& state) const override;
};

}  // namespace engine
