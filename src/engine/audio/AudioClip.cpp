#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

ProcessLocal<std::map<std::string, AudioClipPtr, std::less<>>> clipsByPath;

// Works without a device.
std::optional<float> WavSeconds(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &format, &samples, &bytes) == nullptr) return std::nullopt;
  SDL_FreeWAV(samples);
  const Uint32 frames = bytes / (SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
  return static_cast<float>(frames) / static_cast<float>(format.freq);
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
  if (const auto known = clipsByPath->find(path); known != clipsByPath->end()) return known->second;
  const std::optional<std::filesystem::path> file = Assets::Find(std::string(path) + ".wav");
  if (!file) return nullptr;
  AudioClipPtr& clip = (*clipsByPath)[std::string(path)];
  if (const std::optional<float> length = WavSeconds(*file)) {
    clip.reset(new AudioClip(*file, *length));
  } else {
    Log::Error(fmt::format("{}: not a readable sound: {}", file->string(), SDL_GetError()));
  }
  return clip;
}

Mix_Chunk* AudioClip::Samples() {
  if (!samples_) samples_.reset(Mix_LoadWAV(file_.c_str()), Mix_FreeChunk);
  return samples_.get();
}

void FromJson(const Json& json, AudioClipPtr& clip) {
  const auto path = json.As<std::string>();
  clip = AudioClip::Load(path);
  if (!clip) throw JsonError(fmt::format("there is no sound \"{}\"", path));
}

}  // namespace engine
