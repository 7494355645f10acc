// Runs a state machine of clips on its node. StateMachine.h and Clip.h describe the data.
//
//   "Animator": {"states": "anim/dialog"}
//   "Animator": {"speed": 2, "states": {"spin": {"loop": true, "ease": "Linear",
//                                                "tracks": {"rot": [[0, 0], [4, -360]]}}}}
//
// Triggers, parameters and Play take effect at the next Advance, which comes later in the same frame. Hiding
// the node puts back all that the clips changed and drops waiting triggers; integers and booleans stay. When
// it is shown again it starts over from the first state.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Playback.h"
#include "engine/anim/StateMachine.h"
#include "engine/scene/Component.h"

namespace engine {

enum class StateChange { Enter, Exit };

class Animator : public Component {
 public:
  using Listener = std::function<void(const std::string& state, StateChange change)>;

  // A trigger waits until a condition uses it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;  // 0 when never set
  void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
  bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }

  // Goes to the start of that state and drops waiting triggers. An unknown name is logged.
  void Play(std::string_view state);
  // Every frame does this; Advance(0) shows at once what was just asked for. Does nothing while hidden.
  void Advance(float seconds);
  // The present state's name; empty before the first Advance.
  std::string_view State() const;

  // Hears of every state entered and left, for as long as the owner lives.
  void Listen(Owner owner, Listener listener);

  void Describe(Fields& fields) override;

  StateMachinePtr states;  // not to be replaced once it plays
  float speed = 1;

  // The Runtime's per-frame calls. The second keeps an animator that was shown late in the frame from being
  // drawn before its first values.
  static void AdvanceAll(float seconds);
  static void StartNew();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Holds(const StateMachine::Transition& transition) const;
  void TakeTransition();
  void Enter(size_t state);
  void Announce(size_t state, StateChange change);

  Playback playback_;
  std::optional<size_t> current_;
  std::optional<size_t> requested_ = 0;
  std::map<std::string, int> integers_;
  std::set<std::string> triggers_;
  std::set<const StateMachine::Transition*> spent_;  // taken, and true ever since
  std::vector<std::pair<Owner, Listener>> listeners_;
};

}  // namespace engine
