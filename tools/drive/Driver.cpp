#include "drive/Driver.h"

#include <cmath>

#include "engine/Engine.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kPressFrames = 3;
constexpr int kDragSteps = 12;
constexpr int kRestFrames = 2;  // at the end of a drag, and after the finger is lifted

}  // namespace

std::string Answer::Line() const {
  return (ok ? "ok" : "error") + (text.empty() ? "" : " " + ReplaceAll(text, "\n", "\\n"));
}

Driver::Driver(app::Options options) : options_(std::move(options)), dice_(options_.seed) {
  if (options_.data.empty()) options_.data = tempFolder_.emplace().Path();
  options_.now = options_.now.value_or(kDefaultNow);
  app_.emplace(options_);
}

std::optional<Answer> Driver::Run(std::string_view line) {
  Arguments words(line);
  if (words.AtEnd() || Trim(line).starts_with('#')) return std::nullopt;
  const std::string name = words.Word();
  const auto command = commands_.find(name);
  if (command == commands_.end()) return Answer{false, "there is no command " + name};

  hasQuit_ = Platform::QuitRequested();
  try {
    std::string value = command->second.run(*this, words);
    if (!Store::Commit()) return Answer{false, "the store cannot be written: " + Store::SaveError()};
    return Answer{true, std::move(value)};
  } catch (const UsageError& error) {
    return Answer{false,
                  fmt::format("{}; usage: {}", error.what(), Trim(name + " " + command->second.usage))};
  } catch (const std::exception& error) {
    return Answer{false, error.what()};
  }
}

void Driver::Restart(int secondsLater) {
  options_.now = Clock::UnixSeconds() + secondsLater;
  ++options_.seed;  // or the new life would draw the ids of the old one again
  hasQuit_ = false;
  renderer_.reset();
  app_.emplace(options_);
}

void Driver::Frames(int count) {
  if (hasQuit_) throw std::runtime_error("the game has quit");
  for (int i = 0; i < count && !Platform::QuitRequested(); ++i) {
    app_->Frame();
    if (afterFrame) afterFrame();
    Http::WaitForRequests();
  }
}

void Driver::Wait(float seconds) {
  Frames(static_cast<int>(std::lround(double{seconds} * kFramesPerSecond)));
}

void Driver::Tap(Vec2 point) {
  Input::PressFinger(Input::kMouseFinger, point);
  Frames(kPressFrames);
  Input::ReleaseFinger(Input::kMouseFinger, point);
  Frames(kRestFrames);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::PressFinger(Input::kMouseFinger, from);
  Frames(kPressFrames);
  for (int step = 1; step <= kDragSteps; ++step) {
    Input::MoveFinger(Input::kMouseFinger, Lerp(from, to, float(step) / kDragSteps));
    Frames();
  }
  Frames(kRestFrames);
  Input::ReleaseFinger(Input::kMouseFinger, to);
  Frames(kRestFrames);
}

Renderer& Driver::Renderer() {
  if (!renderer_) renderer_ = std::make_unique<engine::Renderer>();
  return *renderer_;
}

}  // namespace drive
