/*
 * Opens SDL's audio and the mixer together and closes them in reverse order. The static methods
 * ask the mixer itself, so callers need no AudioDevice object.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;  // sounds at a time

}  // namespace

AudioDevice::AudioDevice() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  opened_ = started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (opened_) {
    Mix_AllocateChannels(kChannels);
    return;
  }
  Log::Info(std::string("No sound output, so the game runs silent: ") + SDL_GetError());
  // Undone here because the destructor does nothing unless the mixer opened. The error text is
  // read before this.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::~AudioDevice() {
  if (!opened_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() {
  return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

void AudioDevice::SetPaused(bool paused) {
  if (!IsOpen()) return;
  if (paused) {
    // -1 means every channel.
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace engine
