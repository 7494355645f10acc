/*
 * Plays clips and one-shots on the mixer's shared channels, finding its own by two group tags.
 * Play and PlayOneShot both end in StartChannel, while Stop and volume changes reach the channels
 * through the tags. `endTime_` is kept apart from the mixer.
 */
#include "engine/audio/AudioPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/core/ProcessLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr int kAnyGroup = -1;

ProcessLocal<int> lastGroup;

void Halt(int group) {
  if (AudioDevice::IsOpen()) Mix_HaltGroup(group);
}

}  // namespace

REGISTER_COMPONENT(AudioPlayer);

void AudioPlayer::Play() {
  Halt(clipGroup_);
  endTime_ = 0;
  if (!clip || !IsActiveAndEnabled()) return;
  // A clip of 2.5 seconds started at 10 ends at 12.5; a looping one gets an end that is never
  // reached.
  endTime_ = loop ? std::numeric_limits<double>::max() : Time::Now() + clip->Length();
  StartChannel(*clip, clipGroup_, loop);
}

void AudioPlayer::PlayOneShot(const AudioClipPtr& effect) {
  if (effect && IsActiveAndEnabled() && MixerVolume() > 0) StartChannel(*effect, oneShotGroup_, false);
}

void AudioPlayer::Stop() {
  Halt(clipGroup_);
  Halt(oneShotGroup_);
  endTime_ = 0;
}

bool AudioPlayer::IsPlaying() const {
  return !Time::Reached(endTime_);
}

void AudioPlayer::SetVolume(float volume) {
  // NaN fails the comparison and becomes 0.
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  ApplyVolume();
}

void AudioPlayer::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

void AudioPlayer::Describe(Fields& fields) {
  fields.Value("clip", clip);
  fields.Value("loop", loop);
  fields.Value("volume", volume_);
  fields.Value("mute", muted_);
}

int AudioPlayer::NewGroup() {
  // Each player takes two numbers of its own, so halting its groups leaves other players alone.
  return ++*lastGroup;
}

int AudioPlayer::MixerVolume() const {
  // A volume of 0.8 gives 0.8 * 128 = 102.4, rounded to 102.
  return muted_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
}

void AudioPlayer::ApplyVolume() {
  if (!AudioDevice::IsOpen()) return;
  if (const int channel = Mix_GroupNewer(clipGroup_); channel >= 0) Mix_Volume(channel, MixerVolume());
  // One-shots are halted at volume 0, while the clip plays on unheard and can be turned up again.
  if (MixerVolume() == 0) Halt(oneShotGroup_);
}

void AudioPlayer::StartChannel(AudioClip& sound, int group, bool looping) {
  if (!AudioDevice::IsOpen()) return;
  int channel = Mix_GroupAvailable(kAnyGroup);
  // With every channel busy the oldest one-shot gives way; music never does.
  if (channel < 0) channel = Mix_GroupOldest(oneShotGroup_);
  if (channel < 0) return;
  // The new tag replaces any left by the channel's former user, whose Stop must not halt this
  // sound.
  Mix_GroupChannel(channel, group);
  // A channel keeps its last volume, so it is set before each sound.
  Mix_Volume(channel, MixerVolume());
  Mix_PlayChannel(channel, sound.Samples(), looping ? -1 : 0);
}

}  // namespace engine
