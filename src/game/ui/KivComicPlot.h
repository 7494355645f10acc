// The opening comic of the very first run (scene "plot1"). It plays its panels while the main scene loads
// behind it with its opening held; the skip button shows once that scene is ready, and the main scene opens
// on a skip, or when the panels end after that point. Once a page is fully shown it waits, with a hint that a
// tap goes on, and a tap there plays on to where the page gives way to the next; the last page's tap ends the
// panels.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"

namespace KivFramework {

class KivComicPlot : public Component {
 public:
  static constexpr char kMainScene[] = "map";

  // The longest a tap plays on, and the step it plays on by, in seconds.
  static constexpr float kMostTurn = 10;
  static constexpr float kTurnStep = 1.0f / 60;

  Ref<Animator> amin;
  Ref<Node> btn_skip;
  Ref<AudioPlayer> sound;  // the comic's own: the scene has no sound manager
  Ref<Node> btn_next;      // the whole screen, under the skip button
  Ref<Node> tap_hint;
  std::shared_ptr<SceneLoad> async;
  float progressValue = 0;

  void Skip();
  // A tap on the page: plays on to its end, once it is fully shown and waiting.
  void Next();
  // Animation events.
  void OnAnimEnd();
  // Plays `sound`.
  void PlaySound();
  void PageShown();
  void PageOver();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Loading();
  void ShowHint(bool shown);

  bool pageShown_ = false;
};

}  // namespace KivFramework
