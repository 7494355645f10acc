/*
 * Keeps a list of callbacks with the frame time at which each is due. RunDue calls those whose
 * time has come, moves repeating ones on and retires the others. A call is over once its owner is
 * null, whether it ran, was cancelled or lost its owner; RunDue erases such entries after its
 * loop, so callbacks may cancel calls while it runs.
 */
#include "engine/core/TimedCalls.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/core/Time.h"

namespace engine {

struct TimedCall::Entry : Object {
  Owner owner;  // null once it is over
  double due = 0;
  std::int64_t madeInFrame = 0;
  std::optional<float> period;
  std::function<void()> callback;

  static inline ProcessLocal<std::vector<std::unique_ptr<Entry>>> all;
};

bool TimedCall::IsPending() const {
  return entry_ && entry_->owner;
}

void TimedCall::Cancel() const {
  if (entry_) entry_->owner = nullptr;
}

TimedCall TimedCalls::After(Owner owner, float seconds, std::function<void()> callback) {
  auto entry = std::make_unique<TimedCall::Entry>();
  entry->owner = owner;
  entry->due = Time::Now() + seconds;
  entry->madeInFrame = Time::FrameCount();
  entry->callback = std::move(callback);
  TimedCall call;
  call.entry_ = TimedCall::Entry::all->emplace_back(std::move(entry)).get();
  return call;
}

TimedCall TimedCalls::Every(Owner owner, float firstDelay, float period, std::function<void()> callback) {
  const TimedCall call = After(owner, firstDelay, std::move(callback));
  call.entry_->period = period;
  return call;
}

void TimedCalls::CancelAll(const Object* owner) {
  for (const auto& entry : *TimedCall::Entry::all) {
    if (entry->owner == owner) entry->owner = nullptr;
  }
}

void TimedCalls::RunDue() {
  auto& entries = *TimedCall::Entry::all;
  // Calls added by a callback lie beyond this count and wait for a later frame.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    TimedCall::Entry& entry = *entries[i];
    if (!entry.owner || entry.madeInFrame == Time::FrameCount() || !Time::Reached(entry.due)) continue;
    if (entry.period) {
      // Counting from the old due time keeps the rhythm, and the maximum drops missed runs: due at
      // 1.0 with a period of 0.5, a call run at 3.0 is next due at 3.0, not 1.5.
      entry.due = std::max(entry.due + *entry.period, Time::Now());
    } else {
      // Cleared before the callback, which therefore sees its own call as no longer pending.
      entry.owner = nullptr;
    }
    Guarded("a timed call", entry.callback);
  }
  std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
}

}  // namespace engine
