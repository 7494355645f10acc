/*
 * Runs the game one command at a time. Run finds the handler by the first word, passes it the
 * remaining words, commits the store and turns the outcome or the exception into an Answer.
 * Handlers move the game through Frames, on which Wait, Tap and Drag rest, and which times each
 * app frame and then waits for requests. Restart replaces the app but keeps the options, apart
 * from a new seed and start time.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "engine/Engine.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kPressFrames = 3;
constexpr int kDragSteps = 12;
constexpr int kRestFrames = 2;  // at the end of a drag, and after the finger is lifted

// The processor time of this thread.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

std::string Answer::Line() const {
  return (ok ? "ok" : "error") + (text.empty() ? "" : " " + ReplaceAll(text, "\n", "\\n"));
}

void FrameTimes::Add(float milliseconds) {
  // With steps of 0.05 ms, 0.12 ms falls in step 2. Negative times count as zero, and those from
  // about 100 ms on share the last step.
  const auto step = static_cast<std::size_t>(std::max(milliseconds, 0.0f) / kStep);
  ++steps_[std::min(step, steps_.size() - 1)];
  ++count_;
  worst_ = std::max(worst_, milliseconds);
}

// Walks up the steps until enough frames are covered: 0.99 of 250 frames needs 248. It gives the
// upper edge of that step, but no more than the worst time, so with no frames it gives 0. If only
// the last step covers enough, the answer is the worst time itself.
float FrameTimes::Within(double share) const {
  const auto wanted = static_cast<std::int64_t>(std::ceil(share * double(count_)));
  std::int64_t seen = 0;
  for (std::size_t step = 0; step + 1 < steps_.size(); ++step) {
    seen += steps_[step];
    if (seen >= wanted) return std::min(float(step + 1) * kStep, worst_);
  }
  return worst_;
}

Driver::Driver(app::Options options) : options_(std::move(options)), dice_(options_.seed) {
  // The folder is declared before the app, so it is destroyed after it.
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

  // Read once, before the command. A command during which the game quits just stops early; the
  // next one that asks for frames gets an error.
  hasQuit_ = Platform::QuitRequested();
  try {
    std::string value = command->second.run(*this, words);
    // A failed save turns even a successful command into an error. A handler that throws skips
    // this commit.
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
  // Read while the old app still exists, so the new one carries on from its clock.
  options_.now = Clock::UnixSeconds() + secondsLater;
  ++options_.seed;  // or the new life would draw the ids of the old one again
  hasQuit_ = false;
  renderer_.reset();
  // Destroys the old app before building the new one, so the two never hold the data folder
  // together.
  app_.emplace(options_);
}

void Driver::Frames(int count) {
  if (hasQuit_) throw std::runtime_error("the game has quit");
  for (int i = 0; i < count && !Platform::QuitRequested(); ++i) {
    const std::string scene = Scenes::CurrentName();
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = ThreadMilliseconds();
    app_->Frame();
    const float cpu = static_cast<float>(ThreadMilliseconds() - startCpu);
    const float wall =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (Scenes::CurrentName() == scene) {
      frameTimes_.wall.Add(wall);
      frameTimes_.work.Add(cpu);
    } else {
      frameTimes_.sceneChanges.Add(wall);
    }
    if (afterFrame) afterFrame();
    // Outside the timed part, so slow requests do not count as game work, and done before the next
    // frame starts.
    Http::WaitForRequests();
  }
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: 0.5 seconds gives 30, and 0.008 gives none.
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
  // Starts at a twelfth of the way and ends exactly on the target, with one frame for each move.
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
