/*
 * Finds packaged WAV files, measures them and hands out shared clips. Load keeps clips in
 * `clipsByPath` and needs only the length, which comes from the header where possible and from
 * SDL's loader otherwise. The samples for playing are loaded apart from that, when Samples is
 * first called.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

ProcessLocal<std::map<std::string, AudioClipPtr, std::less<>>> clipsByPath;

// The length of plain samples (integer or float) from the header alone, or nothing for other kinds of file:
// a clip's length is known long before it is played, and reading a whole piece of music for it stalls a
// frame.
std::optional<float> PlainWavSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const auto little = [](const char* bytes, int count) {
    std::uint32_t value = 0;
    // The last byte is the highest, so it goes in first: 0x44, 0xAC, 0, 0 give 44100.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::string_view(riff, 4) != "RIFF" ||
      std::string_view(riff + 8, 4) != "WAVE")
    return std::nullopt;
  std::error_code error;
  const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::uint32_t rate = 0;
  std::uint32_t blockBytes = 0;
  // Walks from chunk to chunk, each with a 4-byte name and a 4-byte length, until a header can no
  // longer be read in full.
  for (char chunk[8]; in.read(chunk, sizeof chunk);) {
    const std::uint32_t bytes = little(chunk + 4, 4);
    const std::string_view name(chunk, 4);
    if (name == "fmt ") {
      char format[16];
      if (bytes < sizeof format || !in.read(format, sizeof format)) return std::nullopt;
      const std::uint32_t kind = little(format, 2);
      // 1 is integer samples and 3 is float.
      if (kind != 1 && kind != 3) return std::nullopt;  // compressed or extended: the decoder knows
      rate = little(format + 4, 4);
      blockBytes = little(format + 12, 2);
      // Skips what is left of the chunk, plus the padding byte after an odd length. A chunk of 18
      // bytes leaves 2.
      in.seekg(bytes - sizeof format + bytes % 2, std::ios::cur);
    } else if (name == "data") {
      const auto start = static_cast<std::uintmax_t>(in.tellg());
      // The rate is still 0 if no format chunk came before the data. That, data running past the
      // end of the file or a partial last block leaves the file to SDL's loader.
      if (rate == 0 || blockBytes == 0 || start + bytes > fileBytes || bytes % blockBytes != 0)
        return std::nullopt;
      // 176400 bytes in blocks of 4 are 44100 frames, which last one second at a rate of 44100.
      const std::uintmax_t frames = bytes / blockBytes;  // a block holds one sample of every channel
      return static_cast<float>(frames) / static_cast<float>(rate);
    } else {
      in.seekg(bytes + bytes % 2, std::ios::cur);
    }
  }
  return std::nullopt;
}

// Works without a device.
std::optional<float> WavSeconds(const std::filesystem::path& file) {
  if (const std::optional<float> seconds = PlainWavSeconds(file)) return seconds;
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &format, &samples, &bytes) == nullptr) return std::nullopt;
  // Only the byte count and the format are needed from here on.
  SDL_FreeWAV(samples);
  // 16-bit stereo takes 16 / 8 * 2 = 4 bytes a frame.
  const Uint32 frames = bytes / (SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
  return static_cast<float>(frames) / static_cast<float>(format.freq);
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
  if (const auto known = clipsByPath->find(path); known != clipsByPath->end()) return known->second;
  const std::optional<std::filesystem::path> file = Assets::Find(std::string(path) + ".wav");
  if (!file) return nullptr;
  // This makes an empty entry at once. If the file proves unreadable the entry stays null, so
  // later loads return null without reading or logging again. A path without a file gets no entry.
  AudioClipPtr& clip = (*clipsByPath)[std::string(path)];
  if (const std::optional<float> length = WavSeconds(*file)) {
    clip.reset(new AudioClip(*file, *length));
  } else {
    Log::Error(fmt::format("{}: not a readable sound: {}", file->string(), SDL_GetError()));
  }
  return clip;
}

Mix_Chunk* AudioClip::Samples() {
  // Needs the mixer open, since Mix_LoadWAV converts to the device's format. A failed load leaves
  // null, and the next call tries again.
  if (!samples_) samples_.reset(Mix_LoadWAV(file_.c_str()), Mix_FreeChunk);
  return samples_.get();
}

void FromJson(const Json& json, AudioClipPtr& clip) {
  const auto path = json.As<std::string>();
  clip = AudioClip::Load(path);
  // A malformed sound ends up here too, as Load gives null for both.
  if (!clip) throw JsonError(fmt::format("there is no sound \"{}\"", path));
}

}  // namespace engine
