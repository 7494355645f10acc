// The base of the components that place or size nodes. One runs, late in the frame, only after its node's
// size or children have changed; until then sizes and positions are those of before.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

// Content that knows how much room it wants.
class Measurable {
 public:
  // When it may be that wide; 0 for as wide as it likes.
  virtual Vec2 PreferredSize(float width) const = 0;

 protected:
  ~Measurable() = default;
};

class Layout : public Component {
 public:
  // Lays out the subtree inside the call, shown or not, for code that needs the sizes now.
  static void RebuildNow(Node* node);
  // Has the layouts of this node run again.
  static void Invalidate(Node* node);
  static void RunPending();

 protected:
  virtual void Arrange() = 0;

  void OnEnable() override { Enqueue(); }
  void OnShapeChanged() override { Enqueue(); }

 private:
  static void ArrangeSubtree(Node& node);
  void Enqueue();

  bool pending_ = false;
};

}  // namespace engine
