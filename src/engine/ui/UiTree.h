// The interface as it shows: the active nodes under the canvases, back to front, each with what it inherits
// from its ancestors. Drawing and hit tests both read this one walk.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas;
class Graphic;

// What a node hands down to its descendants.
struct UiState {
  const Canvas* root = nullptr;
  int order = 0;
  float alpha = 1;
  bool touchable = true;
  std::optional<Rect> clip;  // screen pixels
};

// A component that the walk looks at.
class UiElement : public Component {
 public:
  // Changes the state of its node and all below it.
  virtual void Affect(UiState& /*state*/) const {}
  virtual const Graphic* AsGraphic() const { return nullptr; }
};

struct UiEntry {
  Node* node = nullptr;
  const Graphic* graphic = nullptr;  // null for a node that draws nothing
  UiState state;
};

// A node with several graphics is listed once for each.
std::vector<UiEntry> WalkUi();

}  // namespace engine
