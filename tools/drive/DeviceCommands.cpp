// What happens to the device around the game: its clock, store, network and native side.
#include "drive/Driver.h"
#include "engine/Engine.h"

namespace drive {
namespace {

using namespace engine;

constexpr double kLongestAbsence = 50.0 * 365 * 24 * 60 * 60;

std::string Away(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number(-kLongestAbsence, kLongestAbsence);
  arguments.End();
  // The clock jumps while the app is in the background, so the game meets the whole absence at
  // once on its return. No frame runs here; the next command that runs frames shows the effect.
  driver.App().SetInBackground(true);
  Clock::Advance(seconds);
  driver.App().SetInBackground(false);
  return "";
}

std::string Write(Driver&, Arguments& arguments) {
  const std::string key = arguments.Word();
  // The value keeps its inner blanks and may be empty. Driver::Run commits the store once this
  // returns.
  Store::SetString(key, arguments.Rest());
  return "";
}

std::string Read(Driver&, Arguments& arguments) {
  const std::string key = arguments.Word();
  arguments.End();
  return Store::GetString(key);
}

std::string Net(Driver&, Arguments& arguments) {
  const bool down = arguments.Either("down", "up");
  arguments.End();
  Http::SetNetworkDown(down);
  return "";
}

std::string Native(Driver& driver, Arguments& arguments) {
  // Reads from a copy, so that the first word is still there for Either below when it is not
  // "send".
  if (Arguments line = arguments; line.Word() == "send") {
    if (line.AtEnd()) throw UsageError("the line is missing");
    // Shared with the callback, which may outlive this function: when one frame is not enough, the
    // throw below leaves while the callback may still be held.
    const auto taken = std::make_shared<bool>(false);
    local::Outbox::Send(line.Rest(), [taken] { *taken = true; });
    driver.Frames();
    if (!*taken) throw std::runtime_error("the game did not take the line");
    return "";
  }
  const bool held = arguments.Either("hold", "answer");
  arguments.End();
  local::Device* device = driver.App().Device();
  if (!device) throw std::runtime_error("the desktop platform has no device");
  device->Hold(held);
  return "";
}

}  // namespace

CommandTable DeviceCommands() {
  return {{"away", {"SECONDS", Away}},
          {"store", {"KEY VALUE", Write}},
          {"stored", {"KEY", Read}},
          {"net", {"up|down", Net}},
          {"native", {"hold|answer|send LINE", Native}}};
}

}  // namespace drive
