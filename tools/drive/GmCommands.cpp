// The game master's console, by its command line.
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "game/ui/KivUIGM.h"

namespace drive {
namespace {

std::string Gm(Driver& driver, Arguments& arguments) {
  const std::string line = arguments.Rest();
  if (line.empty()) throw UsageError("the command line is missing");
  // The console acts on the player record and the main scene's parts, which exist only once signed in.
  if (engine::Scenes::CurrentName() != "map") throw std::runtime_error("the game is not in its main scene");
  KivFramework::KivUIGM::RunLine(line);
  driver.Frames();
  return "";
}

}  // namespace

CommandTable GmCommands() {
  return {{"gm", {"TEXT", Gm}}};
}

}  // namespace drive
