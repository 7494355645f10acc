// Calls `stopCallBack` whenever the Particles of its node have played out.
#pragma once

#include <functional>

#include "game/Game.h"

namespace KivFramework {

class KivParticleSystemCallBack : public Component {
 public:
  std::function<void()> stopCallBack;

 protected:
  void OnStart() override;
};

}  // namespace KivFramework
