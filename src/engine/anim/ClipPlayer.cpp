/*
 * Looks up clips by name among the states of a StateMachine and hands them to a single Playback,
 * which does the timing and the writing. A player is in the EnabledList only between OnEnable and
 * OnDisable, so AdvanceAll leaves hidden ones alone.
 */
#include "engine/anim/ClipPlayer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Play(std::string_view name) {
  const Clip* clip = Find(name);
  if (clip == nullptr) {
    Log::Warning(fmt::format("{}: there is no clip \"{}\"", GetNode()->Path(), name));
    return;
  }
  playback_.Start(*clip, GetNode());
  if (IsActiveAndEnabled()) {
    playback_.Advance(0);
  } else {
    // Start has already bound the tracks, so cutting the clip short here writes its last values,
    // or for a looping clip the values it found.
    Stop();
  }
}

float ClipPlayer::Length(std::string_view name) const {
  const Clip* clip = Find(name);
  return clip != nullptr ? clip->length : 0;
}

void ClipPlayer::Describe(Fields& fields) {
  fields.Value("clips", clips);
  fields.Value("play", play);
}

void ClipPlayer::AdvanceAll(float seconds) {
  EnabledList<ClipPlayer>::ForEach([seconds](ClipPlayer& player) { player.playback_.Advance(seconds); });
}

void ClipPlayer::OnEnable() {
  EnabledList<ClipPlayer>::Add(this);
  if (!play.empty()) Play(play);
}

void ClipPlayer::OnDisable() {
  EnabledList<ClipPlayer>::Remove(this);
  Stop();
}

// The pointer leads into `clips`, so it is good only as long as that machine lives.
const Clip* ClipPlayer::Find(std::string_view name) const {
  const std::optional<size_t> index = clips ? clips->IndexOf(name) : std::nullopt;
  return index ? &clips->states[*index].clip : nullptr;
}

}  // namespace engine
