// Plays the Particles of its node (or those given as "particle") once, and calls back when they are over.
#pragma once

#include <functional>

#include "engine/anim/Particles.h"
#include "game/Game.h"

namespace KivFramework {

class KivParticleBase : public Component {
 public:
  // Bind the callback.
  void Play(std::function<void()> endFunc = {});

  void Describe(Fields& fields) override { fields.Optional("particle", particle_); }

 private:
  Ref<Particles> particle_;
};

}  // namespace KivFramework
