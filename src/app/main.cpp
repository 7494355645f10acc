// The game in its window.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/WindowLoop.h"
#include "engine/os/Window.h"

namespace {

// The first of these environment variables that is set, or "".
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    // A variable that is set but empty is passed over, so an empty LC_ALL still lets LC_MESSAGES
    // or LANG decide.
    if (value && *value) return value;
  }
  return "";
}

std::filesystem::path DefaultDataFolder() {
  std::filesystem::path home = Environment({"XDG_DATA_HOME"});
  // With HOME at /home/me, saves go to /home/me/.local/share/driftwood; with XDG_DATA_HOME at
  // /data, to /data/driftwood.
  if (home.empty()) home = std::filesystem::path(Environment({"HOME"})) / ".local/share";
  return home / "driftwood";
}

}  // namespace

int main(int argc, char** argv) try {
  // These are defaults that the command line may replace. The seed joins two 32-bit draws, one of
  // them shifted up, to fill 64 bits.
  app::Options options{
      .data = DefaultDataFolder(),
      .systemLanguage = engine::Platform::LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"})),
      .seed = std::uint64_t{std::random_device()()} << 32 | std::random_device()()};
  CLI::App program("Driftwood Inn: merge, serve the guests, and restore the inn by the sea.");
  if (const auto exitCode = app::ReadCommandLine(program, argc, argv, options)) return *exitCode;

  app::App game(options);
  app::RunInWindow(game);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  // The locals of main are destroyed before this handler runs, so the game has already shut down
  // when the message appears.
  std::cerr << "driftwood: " << error.what() << '\n';
  engine::Window::ShowError("Driftwood Inn", std::string("The game cannot start: ") + error.what());
  return EXIT_FAILURE;
}
