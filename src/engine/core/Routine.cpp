/*
 * Runs coroutines across frames. Start wraps a Routine in a RunningRoutine, adds it to one shared
 * list and steps it at once; later, Resume steps those whose time or condition has come, and
 * ResumeAtEndOfFrame those that wait for the end of the frame. Awaiting notes in the
 * RunningRoutine what it waits for, and the next pass reads that. Routines that are over stay
 * listed until ResumeAtEndOfFrame frees them.
 */
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/core/Time.h"

namespace engine {

// A started routine with the routines it is waiting on. Stopping only marks it: its frames are freed
// between steps, so a routine may safely stop itself.
class RunningRoutine : public Object {
 public:
  enum class Wait { None, Time, Condition, EndOfFrame };

  RunningRoutine(Owner routineOwner, Routine routine)
      : owner(routineOwner), current(routine.handle_), routine_(std::move(routine)) {
    current.promise().running = this;
  }

  bool IsOver() const { return stopped || !owner; }

  void WaitFor(Wait what) {
    wait = what;
    waitingSince_ = Time::FrameCount();
  }

  // A wait never ends here in the frame that began it, so Seconds(0) means the next frame.
  // EndOfFrame is not due here, as ResumeAtEndOfFrame tests for it itself.
  bool IsDue() const {
    if (waitingSince_ == Time::FrameCount()) return false;
    return (wait == Wait::Time && Time::Reached(wakeTime)) || (wait == Wait::Condition && condition());
  }

  // Runs up to the next wait. An exception that no routine of the chain caught is thrown on.
  void Step() {
    // A resume returns at a wait, which sets wait and so ends the loop; at an awaited Routine,
    // which is now current and first runs in the next round; or at the routine's end, where its
    // caller goes on and gets any exception from await_resume. The continue still tests the loop's
    // condition.
    do {
      wait = Wait::None;
      current.resume();
      if (!current.done()) continue;
      if (current.promise().caller) {
        current = current.promise().caller;
      } else {
        // Marked first, since await_resume may throw.
        stopped = true;
        routine_.await_resume();
      }
    } while (wait == Wait::None && !IsOver());
  }

  Owner owner;
  Routine::Handle current;  // the innermost routine
  Wait wait = Wait::None;
  double wakeTime = 0;
  std::function<bool()> condition;
  bool stopped = false;

 private:
  // Declared after current, which must copy the handle before the move empties it.
  Routine routine_;
  std::int64_t waitingSince_ = 0;
};

namespace {

ProcessLocal<std::vector<std::unique_ptr<RunningRoutine>>> started;

template <class IsDue>
void StepIf(RunningRoutine& routine, IsDue isDue) {
  // Stays true when an exception leaves the body, and the routine is then stopped for good.
  bool failed = true;
  Guarded("a routine", [&] {
    if (!routine.IsOver() && isDue(routine)) routine.Step();
    failed = false;
  });
  if (failed) routine.stopped = true;
}

}  // namespace

void Routine::await_suspend(Handle caller) {
  handle_.promise().caller = caller;
  handle_.promise().running = caller.promise().running;
  handle_.promise().running->current = handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void Seconds::await_suspend(Routine::Handle routine) const {
  routine.promise().running->WaitFor(RunningRoutine::Wait::Time);
  routine.promise().running->wakeTime = Time::Now() + seconds_;
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
  routine.promise().running->WaitFor(RunningRoutine::Wait::EndOfFrame);
}

void Until::await_suspend(Routine::Handle routine) const {
  routine.promise().running->WaitFor(RunningRoutine::Wait::Condition);
  routine.promise().running->condition = condition_;
}

bool RoutineHandle::IsRunning() const {
  return running_ && !running_->IsOver();
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
  RoutineHandle handle;
  handle.running_ = started->emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
  StepIf(*handle.running_, [](const RunningRoutine&) { return true; });
  return handle;
}

void Routines::StopAll(const Object* owner) {
  for (const auto& routine : *started) {
    if (routine->owner == owner) routine->stopped = true;
  }
}

void Routines::Resume() {
  // The count is fixed first: a step may start routines, which have already had their first step.
  // Indices stay valid when the list grows.
  for (std::size_t i = 0, count = started->size(); i < count; ++i) {
    StepIf(*(*started)[i], [](const RunningRoutine& routine) { return routine.IsDue(); });
  }
}

void Routines::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = started->size(); i < count; ++i) {
    StepIf(*(*started)[i],
           [](const RunningRoutine& routine) { return routine.wait == RunningRoutine::Wait::EndOfFrame; });
  }
  // Freed only once the list is whole again, since their locals' destructors may start routines.
  std::vector<std::unique_ptr<RunningRoutine>> over;
  for (auto& routine : *started) {
    if (routine->IsOver()) over.push_back(std::move(routine));
  }
  std::erase(*started, nullptr);
}

}  // namespace engine
