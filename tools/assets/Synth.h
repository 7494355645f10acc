// Plays a score into samples, and packs samples as a WAV file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "assets/Score.h"

namespace assets {

inline constexpr int kSampleRate = 44100;

// The left and the right channel, of equal length, with samples from -1 to 1.
using Stereo = std::array<std::vector<float>, 2>;

Stereo Synthesise(const Score& score);

// 16-bit PCM.
std::string EncodeWav(const Stereo& sound);

}  // namespace assets
