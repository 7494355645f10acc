// Holds the animator of its node for scenes that play a bounce on it; the bounce itself is the animator's.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivBounce : public Component {
 public:
  Ref<Animator> anim;

  // The end of a bounce: nothing follows it.
  void Complete() {}

 protected:
  void OnStart() override { anim = GetComponent<Animator>(); }
};

}  // namespace KivFramework
