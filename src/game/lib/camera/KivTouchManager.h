// Counts those who want touches locked.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivTouchManager : public Component {
 public:
  void Lock(bool lock) { lockTouch_ += lock ? 1 : -1; }
  bool IsLock() const { return lockTouch_ > 0; }

 private:
  int lockTouch_ = 0;
};

}  // namespace KivFramework
