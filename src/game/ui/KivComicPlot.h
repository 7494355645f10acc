// The opening comic of the very first run (scene "plot1"). It plays its panels while the main scene loads
// behind it with its opening held; the skip button shows once that scene is ready, and the main scene opens
// on a skip, or when the panels end after that point.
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

  Ref<Animator> amin;
  Ref<Node> btn_skip;
  Ref<AudioPlayer> sound;  // the comic's own: the scene has no sound manager
  std::shared_ptr<SceneLoad> async;
  float progressValue = 0;

  void Skip();
  // Animation events.
  void OnAnimEnd();
  // Plays `sound`.
  void PlaySound();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Loading();
};

}  // namespace KivFramework
