// Callbacks run after some frame time, once or again and again, for as long as their owner exists.
#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {

// Names a timed call; stays harmless after its end.
class TimedCall {
 public:
  TimedCall() = default;
  bool IsPending() const;
  void Cancel() const;

 private:
  friend class TimedCalls;
  struct Entry;
  Ref<Entry> entry_;
};

class TimedCalls {
 public:
  // Never runs inside this call: a delay of 0 means the next frame.
  static TimedCall After(Owner owner, float seconds, std::function<void()> callback);
  // Runs at most once a frame.
  static TimedCall Every(Owner owner, float firstDelay, float period, std::function<void()> callback);
  static void CancelAll(const Object* owner);

  static void RunDue();
};

}  // namespace engine
