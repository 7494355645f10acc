// The options that the game and the scripted player share.
#pragma once

#include <optional>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace app {

// Adds the shared options to the program's own and reads them all. Gives the exit code when the program is to
// end at once, having printed its help or what is wrong.
std::optional<int> ReadCommandLine(CLI::App& program, int argc, const char* const* argv, Options& options);

}  // namespace app
