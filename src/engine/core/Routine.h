// Routines: functions that go on over several frames. Start one with Component::Start.
//
//   Routine Door::Open(float seconds) {   // parameters by value: a reference would dangle
//     co_await Seconds(seconds);
//     co_await Until([&] { return unlocked; });
//     co_await Swing();                   // another Routine, run to its end
//   }
//
// Write routines as functions, never as capturing lambdas, whose captures die at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* running = nullptr;
    Handle caller;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Goes on in a later frame, once that much frame time has passed.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Handle routine) const;

 private:
  double seconds_;
};

class NextFrame : public Seconds {
 public:
  NextFrame() : Seconds(0) {}
};

// Goes on after this frame's layout.
class EndOfFrame : public std::suspend_always {
 public:
  void await_suspend(Routine::Handle routine) const;
};

// Goes on at once when the condition holds, else in the first frame in which it does.
class Until : public std::suspend_always {
 public:
  template <class F>
  explicit Until(F condition) : condition_(condition) {
    // GCC 12 destroys the captures of a lambda inside co_await twice.
    static_assert(std::is_trivially_copyable_v<F>, "capture by reference: [&]");
  }
  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Handle routine) const;

 private:
  std::function<bool()> condition_;
};

// Names a started routine; stays harmless after its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;

 private:
  friend class Routines;
  Ref<RunningRoutine> running_;
};

// Holds the started routines and resumes them in the order in which they were started.
class Routines {
 public:
  // Runs the first step at once. The routine ends with its owner.
  static RoutineHandle Start(Owner owner, Routine routine);
  static void StopAll(const Object* owner);

  static void Resume();
  static void ResumeAtEndOfFrame();
};

}  // namespace engine
