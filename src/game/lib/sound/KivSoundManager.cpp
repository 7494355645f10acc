/*
 * Plays effects through one audio player and music through two, which trade roles at each
 * cross-fade. OnCreate makes the players, restores the stored volumes, starts the first clip and
 * only then listens for KivEventSound. The music flags decide whether SwapBGM may fade or has to
 * start the clip directly, and an effects volume of 0 drops effects altogether.
 */
#include "game/lib/sound/KivSoundManager.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Tweens.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

namespace {

constexpr char kMusicKey[] = "music";
constexpr char kEffectsKey[] = "sfx";
constexpr char kFadeTweenId[] = "swap";
constexpr float kQuietVolume = 0.2f;

float VolumeOf(int soundId) {
  const auto found = KivSoundManager::MSound().find(soundId);
  return found != KivSoundManager::MSound().end() ? found->second : 1;
}

// Clamps before storing, so 1.7 is kept as "1", and returns the value for the caller to apply.
float StoreVolume(std::string_view key, float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  Store::SetString(key, fmt::format("{}", volume));
  return volume;
}

void LogPlayback(const KivSoundReport& report) {
  Hux::Log(fmt::format("sound name : {} state : {}", report.clip->Name(),
                       report.state == SoundState::PLAYING ? "PLAYING" : "COMPLETE"));
}

}  // namespace

REGISTER_COMPONENT(KivSoundManager);

void KivSoundManager::Describe(Fields& fields) {
  fields.Value("bgmClips", bgmClips);
}

void KivSoundManager::OnCreate() {
  SceneSingleton::OnCreate();
  // The players must exist before the volume setters and PlayBGM below, which use them unchecked.
  sfxSource_ = GetNode()->AddComponent<AudioPlayer>();
  for (Ref<AudioPlayer>& player : bgmSource_) player = GetNode()->AddComponent<AudioPlayer>();
  playSoundFunc.Listen(this, LogPlayback);
  // The effects are on or off, so their volume is read as a whole number.
  const std::string music = GetBGMState();
  // An empty text means that no volume was ever stored, which differs from a stored "0", the
  // player's choice of silence.
  SetVolumeBGM(music.empty() ? defVolumeSize : KivGameTools::FloatParse(music));
  const std::string effects = GetSFXState();
  SetVolumeSound(effects.empty() ? volumeSound_ : static_cast<float>(KivGameTools::IntParse(effects)));
  PlayBGM(0);
  KivEvent::On<KivEventSound>(this,
                              [this](const KivEventSound& e) { PlaySoundID(e.id, e.isLoop, e.deletegate); });
}

std::map<int, float>& KivSoundManager::MSound() {
  static ProcessLocal<std::optional<std::map<int, float>>> volumes;
  if (!*volumes) *volumes = std::map<int, float>{{Sound::kHeart, kQuietVolume}, {Sound::kGold, kQuietVolume}};
  return **volumes;
}

void KivSoundManager::PlaySoundID(int id, bool loop, bool report) {
  if (volumeSound_ <= 0) return;
  KivResource::LoadResurce(id, Bind([this, id, loop, report](const KivLoadedAsset& asset) {
                             // Checked again because the effects may have been switched off while
                             // the clip was loading.
                             if (!asset.clip || volumeSound_ <= 0) return;
                             sfxSource_->SetVolume(VolumeOf(id));
                             sfxSource_->loop = loop;
                             sfxSource_->PlayOneShot(asset.clip);
                             // Sounds by id report only their start; PlaySound also reports the
                             // end.
                             if (report) playSoundFunc.Send({asset.clip, SoundState::PLAYING});
                           }));
}

void KivSoundManager::PlaySound(const AudioClipPtr& clip, bool report) {
  if (!clip || volumeSound_ <= 0) return;
  sfxSource_->PlayOneShot(clip);
  if (!report) return;
  playSoundFunc.Send({clip, SoundState::PLAYING});
  // The end is timed by the clip's length, not asked of the player: a clip of 1.5 seconds reports
  // COMPLETE 1.5 seconds after its start.
  After(clip->Length(), [this, clip] { playSoundFunc.Send({clip, SoundState::COMPLETE}); });
}

void KivSoundManager::PlayBGM(int index, bool loop, bool report) {
  if (!HasMusic(index)) return Hux::Log("KivBGM.PlayBGM.idx is out of range.");
  if (report) playSoundFunc.Send({bgmClips[index], SoundState::PLAYING});
  // Must come before the flag is set, since it clears both flags. It also ends a running fade and
  // silences the second player, so direct play can always use the first.
  StopBGM();
  isPlayingBGM_ = true;
  bgmSource_[0]->clip = bgmClips[index];
  bgmSource_[0]->loop = loop;
  bgmSource_[0]->Play();
}

void KivSoundManager::StopBGM() {
  // Killed first, or a running fade would go on changing the volumes that are reset below.
  KillTweens(kFadeTweenId);
  isPlayingBGM_ = isSwappingBGM_ = false;
  for (AudioPlayer* player : bgmSource_) {
    player->SetVolume(volumeBGM_);
    player->Stop();
  }
}

void KivSoundManager::SwapBGM(int index, bool loop, float fadeSeconds, float delay, bool report) {
  if (!HasMusic(index)) return Hux::Log("KivBGM.PlayBGM.id is out of range.");
  // A fade needs one playing and one idle player. During another swap, or with no music on, the
  // clip starts at once instead.
  if (isSwappingBGM_ || !isPlayingBGM_) return PlayBGM(index, loop, report);
  isSwappingBGM_ = true;
  if (report) playSoundFunc.Send({bgmClips[index], SoundState::PLAYING});
  for (AudioPlayer* player : bgmSource_) Fade(player, bgmClips[index], fadeSeconds, delay);
}

void KivSoundManager::Fade(AudioPlayer* player, const AudioClipPtr& clip, float fadeSeconds, float delay) {
  // Each player finds its own role: the playing one fades out, the idle one takes the new clip and
  // fades in. The next swap finds the roles reversed.
  const bool fadesIn = !player->IsPlaying();
  player->loop = true;
  if (fadesIn) {
    player->clip = clip;
    player->SetVolume(0);
    // Starts at once but silent; the delay only holds back the rise in volume.
    player->Play();
  }
  // Reads volumeBGM_ at each step, so a volume changed during the fade takes effect.
  const auto setLevel = Bind([this, player](float level) { player->SetVolume(level * volumeBGM_); });
  // The fade's length shrinks with the volume: 2 seconds at volume 0.5 take 1 second.
  ValueTo(player, fadesIn ? 0 : 1, fadesIn ? 1 : 0, fadeSeconds * volumeBGM_, setLevel)
      .SetDelay(fadesIn ? delay : 0)
      .SetEase(Ease::InQuad)
      .SetId(kFadeTweenId)
      .OnComplete(Bind([this, player, fadesIn] {
        if (fadesIn) {
          isSwappingBGM_ = false;
        } else {
          player->Stop();
        }
      }));
}

bool KivSoundManager::SwitchBGM(bool cut) {
  // Switching on restores the default, not the earlier level: 0.8 goes to 0 and then to 0.5.
  if (cut) SetVolumeBGM(volumeBGM_ != 0 ? 0 : defVolumeSize);
  return volumeBGM_ != 0;
}

bool KivSoundManager::SwitchSFX(bool cut) {
  if (cut) SetVolumeSound(volumeSound_ != 0 ? 0 : 1);
  return volumeSound_ != 0;
}

void KivSoundManager::SetVolumeBGM(float volume) {
  volumeBGM_ = StoreVolume(kMusicKey, volume);
  for (AudioPlayer* player : bgmSource_) player->SetVolume(volumeBGM_);
}

void KivSoundManager::SetVolumeSound(float volume) {
  volumeSound_ = StoreVolume(kEffectsKey, volume);
  sfxSource_->SetVolume(volumeSound_);
}

std::string KivSoundManager::GetBGMState() {
  return Store::GetString(kMusicKey);
}

std::string KivSoundManager::GetSFXState() {
  return Store::GetString(kEffectsKey);
}

void KivSoundManager::SetMuteBGM(bool muted) {
  for (AudioPlayer* player : bgmSource_) player->SetMuted(muted);
}

}  // namespace KivFramework
