// A player with no idea: random taps, drags and waits.
#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/Engine.h"

namespace drive {
namespace {

using namespace engine;

// Out of ten actions; the others are waits.
constexpr int kTaps = 6;
// Rolls 0 to 5 tap, 6 to 8 drag, and 9 waits.
constexpr int kDrags = 3;
constexpr int kLongestWaitFrames = 90;

// Gives 0 to sides - 1, so sides must not be zero. It draws from the driver's own dice, which
// leaves the game's chance alone.
int Roll(Driver& driver, std::size_t sides) {
  return static_cast<int>(driver.Dice()() % sides);
}

Vec2 PickPoint(Driver& driver, bool aimed) {
  if (aimed) {
    std::vector<VisibleNode> targets = VisibleNodes();
    std::erase_if(targets, [](const VisibleNode& visible) { return !TakesTouches(*visible.node); });
    // With nothing to touch, an aimed pick falls through to a random point.
    if (!targets.empty()) return targets[Roll(driver, targets.size())].point;
  }
  // Rolled in its own statement, because the order in which two arguments are evaluated is not
  // fixed and the same seed could give other points.
  const int x = Roll(driver, static_cast<std::size_t>(Screen::Width()));
  return Vec2(x, Roll(driver, static_cast<std::size_t>(Screen::Height())));
}

void Act(Driver& driver) {
  const int action = Roll(driver, 10);
  if (action >= kTaps + kDrags) return driver.Frames(1 + Roll(driver, kLongestWaitFrames));
  const bool aimed = Roll(driver, 2) == 0;
  const Vec2 point = PickPoint(driver, aimed);
  if (action < kTaps) return driver.Tap(point);
  // The end is picked before the finger goes down, and may equal the start.
  driver.Drag(point, PickPoint(driver, aimed));
}

std::string Monkey(Driver& driver, Arguments& arguments) {
  const int count = arguments.Count();
  arguments.End();
  for (int i = 0; i < count; ++i) Act(driver);
  return "";
}

}  // namespace

CommandTable MonkeyCommands() {
  return {{"monkey", {"N", Monkey}}};
}

}  // namespace drive
