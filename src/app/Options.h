// How the game is started: what the command line, the scripted player or a test can choose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/os/Platform.h"

namespace app {

struct Options {
  std::filesystem::path data;    // where saves live
  std::filesystem::path assets;  // searched before the packaged assets; may be empty
  std::string server;            // used in place of the local server; may be empty
  std::string hotUpdate;         // the address of the hot-update description; empty for no hot update
  // What the bundle files are encrypted with: a pass phrase, and a salt and a vector of 16 bytes in Base64.
  std::string bundlePassPhrase = "drift";
  std::string bundleSalt = "VaHYcNNHVoZ6RNGxVBG4Lw==";
  std::string bundleIv = "GE6li6j4RciHlJgmU11yvg==";
  engine::Vec2 size{1920, 1080};
  engine::PlatformId platform = engine::PlatformId::Android;
  std::string systemLanguage = "English";
  std::uint64_t seed = 0;
  std::optional<std::int64_t> now;  // where a simulated clock starts, in Unix seconds; none for the real one
  // The device's time zone, in seconds ahead of UTC; none for 0 on a simulated clock, the system's on the
  // real one.
  std::optional<int> utcOffset;
};

}  // namespace app
