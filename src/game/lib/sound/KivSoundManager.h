// Plays the scene's music, and the effect of every KivEventSound. It keeps the player's two volumes in the
// store. A scene has one; the first clip loops from its creation.
//   "KivSoundManager": {"bgmClips": ["sound/music"]}
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/ui/Notice.h"
#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

enum class SoundState { PLAYING, COMPLETE };

struct KivSoundReport {
  AudioClipPtr clip;
  SoundState state;
};

class KivSoundManager : public SceneSingleton<KivSoundManager> {
 public:
  static constexpr float defVolumeSize = 0.5f;

  std::vector<AudioClipPtr> bgmClips;
  Notice<KivSoundReport> playSoundFunc;  // for the calls that ask for a report

  // Effects overlap, and are dropped while they are switched off.
  void PlaySoundID(int id, bool loop = false, bool report = false);
  void PlaySound(const AudioClipPtr& clip, bool report = false);

  void PlayBGM(int index, bool loop = true, bool report = false);
  void StopBGM();
  // Fades the playing music out and, after the delay, another clip in.
  void SwapBGM(int index, bool loop, float fadeSeconds, float delay, bool report = false);

  // With `cut` these toggle; either way they answer whether it is on.
  bool SwitchBGM(bool cut);
  bool SwitchSFX(bool cut);
  float VolumeBGM() const { return volumeBGM_; }
  void SetVolumeBGM(float volume);
  float VolumeSound() const { return volumeSound_; }
  void SetVolumeSound(float volume);
  // The volumes as stored.
  static std::string GetBGMState();
  static std::string GetSFXState();
  // The volume of each sound id that plays quieter than 1.
  static std::map<int, float>& MSound();

  bool IsMuteBGM() const { return bgmSource_[0]->IsMuted(); }
  void SetMuteBGM(bool muted);
  bool IsMuteSound() const { return sfxSource_->IsMuted(); }
  void SetMuteSound(bool muted) { sfxSource_->SetMuted(muted); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  bool HasMusic(int index) const { return index >= 0 && index < std::ssize(bgmClips) && bgmClips[index]; }
  void Fade(AudioPlayer* player, const AudioClipPtr& clip, float fadeSeconds, float delay);

  std::array<Ref<AudioPlayer>, 2> bgmSource_;  // two, for cross-fades
  Ref<AudioPlayer> sfxSource_;
  float volumeBGM_ = defVolumeSize;
  float volumeSound_ = 1;
  bool isPlayingBGM_ = false;
  bool isSwappingBGM_ = false;
};

}  // namespace KivFramework
