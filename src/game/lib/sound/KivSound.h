// Lets a node, or an event of its animation, play its own clips or a sound id.
//   "KivSound": {"sfxClips": ["sound/90174"]}
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace KivFramework {

class KivSound : public Component {
 public:
  std::vector<AudioClipPtr> sfxClips;
  bool soundDelegate = false;  // ask the manager for playback reports

  void PlaySound(int index);
  void PlaySoundID(int id, bool loop = false);
  void PlayAllSound();

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
