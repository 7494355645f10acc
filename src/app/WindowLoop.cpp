#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/os/Http.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameLength(1'000'000'000 / 60);
constexpr float kLongestFrameSeconds = 1.0f / 3;  // a stall must not make animations jump to their end
constexpr float kIdleWaitSeconds = 60;

// Holds the frame rate by sleeping, so it works with and without vsync.
class Pacer {
 public:
  // Waits for the next frame's turn, and gives the seconds since the last one's.
  float NextFrame() {
    const SteadyClock::time_point due = std::max(last_ + kFrameLength, SteadyClock::now());
    std::this_thread::sleep_until(due);
    const std::chrono::duration<float> elapsed = due - std::exchange(last_, due);
    return std::min(elapsed.count(), kLongestFrameSeconds);
  }

 private:
  SteadyClock::time_point last_ = SteadyClock::now();
};

bool IsAway(const engine::Window& window) {
  return (window.IsMinimized() || !window.HasFocus()) && !window.CloseRequested();
}

void Show(engine::Window& window, engine::Renderer& renderer) {
  renderer.Draw();
  window.Present();
}

void SleepInBackground(App& app, engine::Window& window, engine::Renderer& renderer) {
  app.SetInBackground(true);
  for (Pacer pacer; IsAway(window); pacer.NextFrame()) {
    // Requests on their way are finished, or they would time out; their replies wait for the next frame.
    if (engine::Http::Transfer()) {
      window.PollEvents();
      continue;
    }
    window.PollEvents(kIdleWaitSeconds);
    if (!window.IsMinimized()) Show(window, renderer);  // it may have been uncovered or resized
  }
  if (!window.CloseRequested()) app.SetInBackground(false);
}

}  // namespace

void RunInWindow(App& app) {
  engine::Window window("Driftwood Inn");
  engine::Renderer renderer(window);
  const engine::AudioDevice audio;
  Pacer pacer;
  while (!window.CloseRequested() && !engine::Platform::QuitRequested()) {
    const float seconds = pacer.NextFrame();
    window.PollEvents();
    app.Frame(seconds);
    Show(window, renderer);
    if (IsAway(window)) {
      SleepInBackground(app, window, renderer);
      pacer = {};
    }
  }
  app.SetInBackground(true);  // as on a phone, the game is paused before it ends
}

}  // namespace app
