#include "engine/Runtime.h"

#include "engine/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Runtime::Runtime(const Options& options) {
  std::vector<std::filesystem::path> folders = options.assetFolders;
  for (auto& packaged : Assets::PackagedFolders()) folders.push_back(std::move(packaged));
  Assets::SetFolders(std::move(folders));
  Screen::SetSize(options.screenSize);
  Random::Seed(options.seed);
}

Runtime::~Runtime() {
  Scenes::UnloadAll();
}

void Runtime::Frame(float seconds) {
  Time::BeginFrame(seconds);
  Scenes::AdvanceLoads();

  // Input.

  // Native messages and HTTP replies.

  TimedCalls::RunDue();
  Lifecycle::RunStarts();
  Lifecycle::RunFrameHooks();
  Routines::Resume();

  // Tweens, clips and particles.

  // Layout.

  Routines::ResumeAtEndOfFrame();
  Lifecycle::DestroyDoomed();

  // Store commit.
}

void Runtime::SetInBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  Lifecycle::AnnounceBackground(inBackground);
}

}  // namespace engine
