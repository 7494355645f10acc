// The scripted player as a program: one command a line in, one answer a line out.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Driver.h"

namespace {

constexpr std::int64_t kLatestStart =
    std::numeric_limits<std::int32_t>::max();  // the game's times are 32-bit

// With stopAtError the first failed answer ends the run with a failure status. Otherwise failures
// are printed, reading goes on, and the status at the end of input is success. Lines for which the
// driver has no answer print nothing.
int Play(drive::Driver& driver, std::istream& commands, bool stopAtError) {
  for (std::string line; std::getline(commands, line);) {
    const std::optional<drive::Answer> answer = driver.Run(line);
    if (!answer) continue;
    // The flush of endl lets a program that talks through a pipe read each answer before it sends
    // the next command.
    std::cout << answer->Line() << std::endl;
    if (!answer->ok && stopAtError) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
  app::Options options;
  std::string script;
  CLI::App program("Plays Driftwood Inn by commands, on a simulated clock and with no display.");
  program.add_option("SCRIPT", script, "A file of commands; without it, standard input")
      ->check(CLI::ExistingFile);
  program.add_option("--seed", options.seed, "Seeds all chance")->option_text("N");
  program.add_option("--now", options.now, "Where the clock starts")
      ->option_text("UNIX_SECONDS")
      ->check(CLI::Range(std::int64_t{0}, kLatestStart));
  if (const auto exitCode = app::ReadCommandLine(program, argc, argv, options)) return *exitCode;

  drive::Driver driver(options);
  if (script.empty()) return Play(driver, std::cin, false);
  std::ifstream file(script);
  // ExistingFile has tested that the file is there, not that it can be opened, which permissions
  // may still prevent.
  if (!file) throw std::runtime_error("cannot read " + script);
  return Play(driver, file, true);
} catch (const std::exception& error) {
  std::cerr << "driftwood-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
