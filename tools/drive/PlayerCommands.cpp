// What a player does: waiting, touching and typing.
#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/Engine.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kDefaultPatienceSeconds = 30;
// Frames run after typed text or the back key, so the game has run with that input before the next
// command starts.
constexpr int kKeyFrames = 2;

std::string Wait(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Seconds();
  arguments.End();
  driver.Wait(seconds);
  return "";
}

// Looks before running a frame, so a target already on the screen returns at once. Patience is
// counted in frames run, not clock time: with 0 seconds the target is looked for once and, if
// absent, the command throws without running a frame.
std::string Until(Driver& driver, Arguments& arguments) {
  const std::string target = arguments.Word();
  const float seconds = arguments.AtEnd() ? kDefaultPatienceSeconds : arguments.Seconds();
  arguments.End();
  for (int frames = 0; !FindTarget(target); ++frames) {
    if (frames >= double{seconds} * Driver::kFramesPerSecond) {
      throw std::runtime_error(fmt::format("{} is not visible after {} seconds", target, seconds));
    }
    driver.Frames();
  }
  return "";
}

std::string Tap(Driver& driver, Arguments& arguments) {
  const std::string target = arguments.Word();
  arguments.End();
  driver.Tap(RequireTarget(target));
  return "";
}

std::string Drag(Driver& driver, Arguments& arguments) {
  const std::string from = arguments.Word();
  const std::string to = arguments.Word();
  arguments.End();
  // Both ends are looked up before the touch begins, with no frame run in between, so the two
  // points belong to the same screen.
  const Vec2 start = RequireTarget(from);
  driver.Drag(start, RequireTarget(to));
  return "";
}

std::string Type(Driver& driver, Arguments& arguments) {
  // Checked before the text is read or sent, so without a focused field nothing is typed.
  if (!HasFocusedField()) throw std::runtime_error("no field has the focus");
  Input::Type(arguments.Rest());
  driver.Frames(kKeyFrames);
  return "";
}

std::string Back(Driver& driver, Arguments& arguments) {
  arguments.End();
  Input::PressBack();
  driver.Frames(kKeyFrames);
  return "";
}

}  // namespace

CommandTable PlayerCommands() {
  return {{"wait", {"SECONDS", Wait}}, {"until", {"TARGET [SECONDS]", Until}},
          {"tap", {"TARGET", Tap}},    {"drag", {"TARGET TARGET", Drag}},
          {"type", {"TEXT", Type}},    {"back", {"", Back}}};
}

}  // namespace drive
