// A marker that scenes carry where a screenshot frame stands; the game takes no screenshots itself.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivScreenShot : public Component {
 public:
  Ref<Node> parent;
  Rect newRect;

  void Describe(Fields& fields) override { fields.Optional("parent", parent); }
};

}  // namespace KivFramework
