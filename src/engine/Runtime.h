// One life of the process: it owns all class-wide state and runs the frames. There is one at a time, and
// everything else in the engine needs it to exist.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ProcessLocal.h"

namespace engine {

class Runtime {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct Options {
    Vec2 screenSize{1920, 1080};
    std::uint64_t seed = 0;
    std::vector<std::filesystem::path> assetFolders;  // searched before the packaged assets
  };

  Runtime() : Runtime(Options()) {}
  explicit Runtime(const Options& options);
  // Destroys the scenes, with their hooks, and then the class-wide state.
  ~Runtime();

  // Everything of a frame but drawing it.
  void Frame(float seconds = kFrameSeconds);

  // Tells the components that the app lost or regained the focus, and was paused or resumed.
  void SetInBackground(bool inBackground);

 private:
  ProcessState state_;
  bool inBackground_ = false;
};

}  // namespace engine
