// A clickable arrow at a point of a walk graph in a room scene. The camera stands at one arrow at a time;
// only the arrows next to it, forward and backward, show, and a tap on one moves the camera there.
#pragma once

#include <vector>

#include "game/Game.h"

namespace KivFramework {

class KivPathArrow : public Component, public PressHandler {
 public:
  static constexpr float kMoveSeconds = 1;
  static constexpr float kPauseSeconds = 0.5f;

  // The arrow the camera stands at; shared by all arrows.
  static inline Ref<KivPathArrow> curPath;

  std::vector<Ref<KivPathArrow>> nexts;
  std::vector<Ref<KivPathArrow>> previews;  // the arrows that list this one among their nexts
  bool isRootPath = false;

  // Moves the camera here, at once or over a second and a pause.
  void InPos(bool now);
  static void ShowOrHideRound(KivPathArrow* cur, bool show);
  Routine DelayInPos();
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Arrive();
};

}  // namespace KivFramework
