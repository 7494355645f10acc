// Plays one clip at a time, such as music, and any number of overlapping one-shot effects.
//
//   "AudioPlayer": {"clip": "sound/page", "volume": 0.8, "loop": false, "mute": false}
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioPlayer : public Component {
 public:
  // Plays `clip` from its start.
  void Play();
  // Plays once, over whatever else is playing. It keeps the volume that the player has now.
  void PlayOneShot(const AudioClipPtr& effect);
  // Stops the clip and the one-shots. Hiding or destroying the node does the same.
  void Stop();
  // Of `clip` only. It goes by frame time, so the answer is the same with and without a device.
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0 to 1
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

  void Describe(Fields& fields) override;

  // Both are read by Play.
  AudioClipPtr clip;
  bool loop = false;

 protected:
  void OnDisable() override { Stop(); }

 private:
  static int NewGroup();
  int MixerVolume() const;
  void ApplyVolume();
  void StartChannel(AudioClip& sound, int group, bool looping);

  // The mixer's channels are tagged with these while they play for this player.
  const int clipGroup_ = NewGroup();
  const int oneShotGroup_ = NewGroup();
  double endTime_ = 0;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace engine
