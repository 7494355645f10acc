// The driver of the flat map's upgrade animations.
#pragma once

#include <functional>

#include "game/Game.h"

namespace KivFramework {

class KivTaskAnimation : public Component {
 public:
  using AniComFunc = std::function<void(bool complete)>;

  static inline KivTaskAnimation* Instance = nullptr;

  bool nextAnim = false;
  int curAnim = 1;
  Ref<Animator> animator;
  AniComFunc animComFunc;

  // Sets the machine's "upgrade" to lv × 10.
  void SpecficAni(int lv);
  void Upgrade(int lv, AniComFunc func);
  // The animation's end event.
  void OnAnimatorEnd(int state);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace KivFramework
