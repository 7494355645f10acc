// The states of an Animator, as data: a JSON object of named clips (see Clip.h), or the path of a file that
// holds one. The first state is the one it starts in.
//
//   {"idle":  {},
//    "click": {"when": "click", "next": "idle", "tracks": {"scale": [[0, 1], [0.1, 0.9], [0.2, 1]]}},
//    "close": {"when": "type=2", "clip": "anim/shrink", "events": [[0.2, "OnCloseAnimOver"]]}}
//
// Besides its clip's members a state has:
//   when    the condition that leads into it: "name" (a trigger, or a boolean that is true), "!name",
//           "name=2" or "name!=2", several joined by "&"; or a list of conditions, of which any will do.
//           A condition leads in once each time it comes true, not for as long as it holds.
//   from    the names of the states in which `when` is looked at; all by default, itself included
//   next    the state that follows at the clip's end; without it the state stays, on its last values
//   finish  true: conditions wait until this state's clip has ended
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"

namespace engine {

struct StateMachine {
  struct State {
    std::string name;
    Clip clip;
    std::optional<size_t> next;
    bool finish = false;
  };
  struct Test {
    std::string parameter;
    int value = 0;
    bool equal = false;
  };
  struct Transition {
    std::vector<Test> tests;
    std::vector<size_t> from;  // empty: all
    size_t to = 0;
  };

  std::optional<size_t> IndexOf(std::string_view name) const;

  std::vector<State> states;  // at least one
  std::vector<Transition> transitions;
};

using StateMachinePtr = std::shared_ptr<const StateMachine>;

void FromJson(const Json& json, StateMachinePtr& machine);

}  // namespace engine
