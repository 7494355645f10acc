// Keeps its node facing the main camera, then turned by `angle` (Euler degrees) about its own axes.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class LookAtCamera : public Component {
 public:
  Vec3 angle{0};

  void Describe(Fields& fields) override { fields.Value("angle", angle); }

 protected:
  void OnFrame() override;
};

}  // namespace KivFramework
