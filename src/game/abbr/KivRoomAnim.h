// Changes a placed object's look with the clips of its target's ClipPlayer.
#pragma once

#include "game/abbr/KivAnimHome.h"

namespace KivFramework {

class KivRoomAnim : public KivAnimHome {
 public:
  enum class AnimName { In, Out, Idle };

  std::vector<std::string> animName;  // the clips, by AnimName
  bool isSingleObject = false;        // whether the target's material takes the level's colour and texture

  ClipPlayer* GetAnim() const { return target->GetOrAddComponent<ClipPlayer>(); }
  ClipPlayer* PlayAnim(int level, AnimName name);
  void PlayIn(int level, std::function<void()> done) override;
  void PlayIdle(int level) override { PlayAnim(level, AnimName::Idle); }

  void Describe(Fields& fields) override;

 private:
  const std::string& ClipName(AnimName name) const { return animName.at(static_cast<std::size_t>(name)); }
};

}  // namespace KivFramework
