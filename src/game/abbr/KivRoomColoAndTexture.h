// Changes a placed object's look by fading its material from the old colour and texture to the new ones,
// through the state "in" of its own Animator.
#pragma once

#include "game/abbr/KivAnimHome.h"

namespace KivFramework {

class KivRoomColoAndTexture : public KivAnimHome {
 public:
  Animator* GetAnim() const { return GetNode()->GetOrAddComponent<Animator>(); }
  void PlayIn(int level, std::function<void()> done) override;
  void PlayIdle(int level) override;

 private:
  static constexpr char kInState[] = "in";
};

}  // namespace KivFramework
