// Plays clips (see Clip.h) on its node by name, one at a time.
//
//   "ClipPlayer": {"play": "idle", "clips": {"idle": {}, "in": {"clip": "anim/pop"}}}
//
//   clips  named clips, or the path of a file that holds them
//   play   the clip that starts whenever the node is shown; none by default
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Playback.h"
#include "engine/anim/StateMachine.h"
#include "engine/scene/Component.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  // Shows the clip's first values at once; on a hidden node, its last. An unknown name is logged.
  void Play(std::string_view name);
  // Hiding the node stops it too.
  void Stop() { playback_.Stop(); }
  bool IsPlaying() const { return playback_.IsPlaying(); }
  // Seconds; 0 for an unknown name.
  float Length(std::string_view name) const;

  void Describe(Fields& fields) override;

  StateMachinePtr clips;  // not to be replaced once it plays
  std::string play;

  // The Runtime's per-frame call.
  static void AdvanceAll(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Clip* Find(std::string_view name) const;

  Playback playback_;
};

}  // namespace engine
