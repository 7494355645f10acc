// The hint on the board's decorate button: while the player's fish can pay an open decoration task the button
// pulses, shows an outline and pops up a tip bubble. The board screen calls ShowTips and HideTips.
#pragma once

#include "engine/anim/Tween.h"
#include "game/Game.h"

namespace KivFramework {

class KivUIBtnDeco : public Component {
 public:
  static constexpr float kPulseSeconds = 0.75f;
  static constexpr float kTipsInSeconds = 1;
  static constexpr float kTipsOutSeconds = 0.5f;

  Ref<Node> img;  // pulses
  Tween quence;   // the running pulse
  Vec3 scale1{1.15f, 1.15f, 1};
  Ref<Node> tips;
  Ref<Node> outline;

  void ShowTips();
  void HideTips();
  bool Hinting() const { return quence.IsActive(); }

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
