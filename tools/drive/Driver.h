// The scripted player: runs the real game on a simulated clock, with no display, one command at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "app/App.h"
#include "drive/Commands.h"
#include "engine/os/Files.h"
#include "engine/render/Renderer.h"

namespace drive {

struct Answer {
  bool ok = true;
  std::string text;  // the value, or the reason for the error

  // "ok", "ok VALUE" or "error REASON", always on one line.
  std::string Line() const;
};

// How long frames took, in milliseconds. Kept in steps of kStep so that hours of play take no more memory.
class FrameTimes {
 public:
  static constexpr float kStep = 0.05f;

  void Add(float milliseconds);
  std::int64_t Count() const { return count_; }
  float Worst() const { return worst_; }
  // The time that this share of the frames (0 to 1) stays within, to a step; the longest ones count exactly.
  float Within(double share) const;

 private:
  std::array<std::int64_t, 2000> steps_{};  // the last one holds all that are longer
  std::int64_t count_ = 0;
  float worst_ = 0;
};

struct FrameTimings {
  FrameTimes wall;          // on the wall clock, which counts the time that other programs take away
  FrameTimes work;          // on the processor, in this thread
  FrameTimes sceneChanges;  // frames that change the current scene, on the wall clock, kept apart
};

class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr std::int64_t kDefaultNow = 1'767'268'800;  // noon on 2026-01-01, UTC

  // Without a data folder it makes a temporary one. Throws what App throws.
  explicit Driver(app::Options options);

  // Gives nothing for a blank line or a comment.
  std::optional<Answer> Run(std::string_view line);
  // Ends the app and starts it again on the same data folder, `secondsLater` on the clock.
  void Restart(int secondsLater = 0);

  // What commands are made of.
  void Frames(int count = 1);
  void Wait(float seconds);
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);

  // The game-side work of the frames run since the last call: the app's frame alone, without drawing and
  // without waiting for the requests in flight.
  FrameTimings TakeFrameTimes() { return std::exchange(frameTimes_, {}); }

  app::App& App() { return *app_; }
  engine::Renderer& Renderer();
  // The player's own chance, so that its choices do not change the game's.
  std::mt19937_64& Dice() { return dice_; }

  // Runs after every frame, once the frame's writes are in the store.
  std::function<void()> afterFrame;

 private:
  const CommandTable commands_ = AllCommands();
  app::Options options_;
  std::mt19937_64 dice_;
  std::optional<engine::TempFolder> tempFolder_;
  std::optional<app::App> app_;
  std::unique_ptr<engine::Renderer> renderer_;
  bool hasQuit_ = false;  // before the current command
  FrameTimings frameTimes_;
};

}  // namespace drive
