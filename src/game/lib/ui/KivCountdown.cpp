#include "game/lib/ui/KivCountdown.h"

#include "game/common/KivGameTools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivCountdown);

namespace {
constexpr float kTickSeconds = 1;
}

void KivCountdown::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("sim", sim);
  fields.Value("colon", colon);
  fields.Value("onlyS", onlyS);
  fields.Value("pading", pading);
}

void KivCountdown::OnCreate() {
  StartTicks();
}

void KivCountdown::StartTicks() {
  if (tick_.IsPending()) return;
  // The first tick comes with the next frame.
  tick_ = Every(0, kTickSeconds, [this] { Time(); });
}

void KivCountdown::Init(int tm, const std::string& /*sp*/, std::function<void()> endfo, bool sim_,
                        bool colon_, bool onlyS_, bool pading_) {
  if (tm <= 0) return;
  everyfunc = nullptr;
  endfunc = std::move(endfo);
  sim = sim_;
  colon = colon_;
  onlyS = onlyS_;
  pading = pading_;
  totalTime = tm;
  Write();
  StartTicks();
}

void KivCountdown::UnTime() {
  endfunc = nullptr;
  everyfunc = nullptr;
  totalTime = 0;
  tick_.Cancel();
}

void KivCountdown::Time() {
  if (totalTime < 0) return;
  Write();
  // Copies, since a callback may restart this countdown and replace them while they run.
  if (auto every = everyfunc) every();
  if (totalTime == 0) {
    if (auto end = endfunc) end();
  }
  // Read after the callbacks: a countdown that its end restarted goes on from its new time.
  totalTime -= 1;
}

void KivCountdown::Write() {
  KivGameTools::Text(GetNode(), "", KivGameTools::Tm_format(totalTime, sim, colon, onlyS, pading));
}

}  // namespace KivFramework
