/*
 * Runs each frame as a fixed sequence over class-wide state: time and loads, input, replies, game
 * code, animation, layout, and last the clean-up and the store. Later steps pick up what earlier
 * ones left, so moving one can delay its effect by a frame.
 */
#include "engine/Runtime.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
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
  // Scenes go before the commit, so that whatever their hooks write to the store is still saved.
  Scenes::UnloadAll();
  Store::Commit();
}

void Runtime::Frame(float seconds) {
  Time::BeginFrame(seconds);
  Clock::Advance(seconds);
  Scenes::AdvanceLoads();

  Input::BeginFrame();
  DebugOverlay::BeginFrame();
  Pointer::Dispatch();

  NativeBridge::Deliver();
  Http::Deliver();

  TimedCalls::RunDue();
  Lifecycle::RunStarts();
  Lifecycle::RunFrameHooks();
  Routines::Resume();

  AdvanceTweens(seconds);
  Animator::AdvanceAll(seconds);
  ClipPlayer::AdvanceAll(seconds);
  Particles::AdvanceAll(seconds);

  Canvas::FitAll();
  Layout::RunPending();

  Routines::ResumeAtEndOfFrame();
  Animator::StartNew();
  Lifecycle::DestroyDoomed();
  Layout::RunPending();  // close the gaps before they are drawn

  Store::Commit();
}

void Runtime::SetInBackground(bool inBackground) {
  // A repeated call changes nothing, so components hear of each switch once.
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  if (inBackground) Input::CancelFingers();
  AudioDevice::SetPaused(inBackground);
  Lifecycle::AnnounceBackground(inBackground);
  Store::Commit();  // no frame may ever follow
}

}  // namespace engine
