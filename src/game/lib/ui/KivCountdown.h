// The component behind every countdown label: once started with a number of seconds it rewrites its label
// once a second and calls back when the time reaches zero. Screens reach it through KivGameTools::Cd, UnCd
// and SetEveryCDFunc.
#pragma once

#include <functional>

#include "game/Game.h"

namespace KivFramework {

class KivCountdown : public Component {
 public:
  // Seconds left: 0 when idle, -1 once it ran out without being restarted.
  int totalTime = 0;
  // The options of KivGameTools::Tm_format.
  bool sim = true;
  bool colon = true;
  bool onlyS = false;
  bool pading = false;
  std::function<void()> endfunc;
  std::function<void()> everyfunc;

  // Nothing at all for 0 seconds or less: a running countdown goes on with its callbacks. `sp` is unused.
  void Init(int tm, const std::string& sp, std::function<void()> endfo, bool sim, bool colon, bool onlyS,
            bool pading);
  // Stops the ticks and drops the callbacks until the next Init.
  void UnTime();
  void SetEveryFunc(std::function<void()> callback) { everyfunc = std::move(callback); }
  // One tick: writes the time, calls back, then counts one second down.
  void Time();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Write();
  void StartTicks();

  TimedCall tick_;
};

}  // namespace KivFramework
