// Tells the material of its node's mesh where on the screen the node is, in the vector "_ObjScreenPos": x and
// y as fractions of the screen, then the depth.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class ManifyingObject : public Component {
 protected:
  void OnFrame() override;
};

}  // namespace KivFramework
