#include "game/lib/view/KivParticleSystemCallBack.h"

#include "engine/anim/Particles.h"

namespace KivFramework {

REGISTER_COMPONENT(KivParticleSystemCallBack);

void KivParticleSystemCallBack::OnStart() {
  auto* particles = GetComponent<Particles>();
  if (particles == nullptr) return;
  particles->OnStopped(this, [this] {
    // A copy, since the callback may set another.
    if (const auto callback = stopCallBack) callback();
  });
}

}  // namespace KivFramework
