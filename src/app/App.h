// One life of the game: the engine's runtime, the game's scenes, and the stand-ins for server and device.
#pragma once

#include <optional>

#include "app/Options.h"
#include "engine/Runtime.h"
#include "local/device/Device.h"
#include "local/server/LocalServer.h"

namespace app {

class App {
 public:
  // Opens the store and starts the stand-ins. Throws std::runtime_error with a message for the player.
  explicit App(const Options& options);

  // The first frame opens the boot scene, and throws std::runtime_error when that does not load.
  void Frame(float seconds = engine::Runtime::kFrameSeconds);
  void SetInBackground(bool inBackground) { runtime_.SetInBackground(inBackground); }

  // Null on the desktop platform, which has no native side.
  local::Device* Device() { return device_ ? &*device_ : nullptr; }

 private:
  std::string ChooseServer(const Options& options);

  engine::Runtime runtime_;
  std::optional<local::LocalServer> server_;
  std::optional<local::Device> device_;
  bool booted_ = false;
};

}  // namespace app
