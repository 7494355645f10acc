/*
 * Play looks up the particles on first need, turns looping off so that they can end, and sets the
 * stop handler before starting them.
 */
#include "game/lib/view/KivParticleBase.h"

namespace KivFramework {

REGISTER_COMPONENT(KivParticleBase);

void KivParticleBase::Play(std::function<void()> endFunc) {
  if (!particle_) particle_ = GetComponent<Particles>();
  if (!particle_) return Log::Error(fmt::format("{} has no particles to play", GetNode()->Path()));
  particle_->loop = false;
  particle_->OnStopped(this, [endFunc = std::move(endFunc)] {
    Log::Info("粒子停止");
    if (endFunc) endFunc();
  });
  particle_->Play();
}

}  // namespace KivFramework
