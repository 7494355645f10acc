// The depth sort of the flat map's sprites.
#pragma once

#include "game/Game.h"

namespace KivFramework {

// Puts each sprite of the map on the layer its parent names and sets its depth from its height: the higher
// on the map, the farther back.
class KivMapIsometricSort : public Component {
 public:
  float size = 600;

  void DrawSort();
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
};

}  // namespace KivFramework
