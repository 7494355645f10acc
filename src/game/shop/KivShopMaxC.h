// Makes a reward icon tell about its award when its child "m" is tapped: the merge chain of a tile, or how
// long unlimited hearts last. KivGameTools::ShowMergeList puts it on the icons that have an "m".
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivShopMaxC : public Component {
 public:
  // A tile id, or with `isUnheart` the minutes of unlimited hearts.
  int resId = 0;

  void Init(int id, bool isUnheart);
  // The tip of the unlimited hearts, for five seconds.
  void UnHart() const;
  // The merge chain of the tile.
  void Complete() const;
};

}  // namespace KivFramework
