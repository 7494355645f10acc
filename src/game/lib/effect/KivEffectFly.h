// The flying icon of a reward flight: one picture for each top-bar counter, or a resource's picture.
#pragma once

#include <vector>

#include "game/Game.h"

namespace KivFramework {

class KivEffectFly : public Component {
 public:
  // By KivTopBarIconType, from Level to Fish.
  std::vector<SpritePtr> sprites;
  Ref<engine::Image> image;

  // Shows the sprite of that counter at its own size; an index out of range keeps the present one.
  void ChangeIcon(int index);
  // Shows the resource's picture once it is loaded; nothing changes when there is none.
  void Image(int resId);

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
