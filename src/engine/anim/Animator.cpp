/*
 * Plays a state machine's clips on one node. Callers leave requests, triggers and integers behind,
 * and Advance acts on them: it enters a requested state, takes at most one transition, moves the
 * clip on, and follows the state's next once the clip has ended. A transition that still holds
 * after it was taken is remembered in spent_, so a lasting integer does not fire it every frame.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::SetInteger(const std::string& name, int value) {
  integers_[name] = value;
  // A spent transition whose tests now fail may fire again. For a test on 1, the values 1, 0, 1
  // with a frame between them fire it twice, but 1, 1 only once.
  std::erase_if(spent_, [this](const auto* transition) { return !Holds(*transition); });
}

int Animator::GetInteger(const std::string& name) const {
  const auto found = integers_.find(name);
  return found != integers_.end() ? found->second : 0;
}

void Animator::Play(std::string_view state) {
  const std::optional<size_t> index = states ? states->IndexOf(state) : std::nullopt;
  if (!index) {
    Log::Warning(fmt::format("{}: there is no animation state \"{}\"", GetNode()->Path(), state));
    return;
  }
  requested_ = index;
  triggers_.clear();
}

void Animator::Advance(float seconds) {
  if (!states || !IsActiveAndEnabled()) return;
  // The request is cleared before Enter, because a listener may call Play from there and that new
  // request must survive.
  if (requested_) Enter(*std::exchange(requested_, std::nullopt));
  TakeTransition();
  playback_.Advance(seconds * speed);

  // current_ is set by now: requested_ starts at 0, so the first Advance has entered a state.
  const std::optional<size_t> next = states->states[*current_].next;
  if (!next || playback_.IsPlaying() || requested_) return;
  Enter(*next);
  // No time passes, but the new clip is applied in this frame instead of the next.
  playback_.Advance(0);
}

std::string_view Animator::State() const {
  return current_ ? std::string_view(states->states[*current_].name) : std::string_view();
}

void Animator::Listen(Owner owner, Listener listener) {
  std::erase_if(listeners_, [](const auto& entry) { return !entry.first; });
  listeners_.emplace_back(owner, std::move(listener));
}

void Animator::Describe(Fields& fields) {
  fields.Value("states", states);
  fields.Value("speed", speed);
}

void Animator::AdvanceAll(float seconds) {
  EnabledList<Animator>::ForEach([seconds](Animator& animator) { animator.Advance(seconds); });
}

void Animator::StartNew() {
  EnabledList<Animator>::ForEach([](Animator& animator) {
    if (animator.requested_) animator.Advance(0);
  });
}

void Animator::OnEnable() {
  EnabledList<Animator>::Add(this);
}

void Animator::OnDisable() {
  EnabledList<Animator>::Remove(this);
  playback_.Reset();
  triggers_.clear();
  spent_.clear();
  // current_ keeps the old state, so the first Advance after showing announces that state's exit
  // before it enters state 0.
  requested_ = 0;
}

bool Animator::Holds(const StateMachine::Transition& transition) const {
  return std::ranges::all_of(transition.tests, [this](const StateMachine::Test& test) {
    // A waiting trigger reads as 1 and hides an integer of the same name. With equal false the
    // test is turned round: an integer of 3 passes a test for "not 2".
    const int value = triggers_.contains(test.parameter) ? 1 : GetInteger(test.parameter);
    return (value == test.value) == test.equal;
  });
}

void Animator::TakeTransition() {
  if (requested_ || (states->states[*current_].finish && playback_.IsPlaying())) return;
  // The first transition in the list that fits wins. An empty from fits every state.
  for (const StateMachine::Transition& transition : states->transitions) {
    const bool applies = transition.from.empty() || std::ranges::count(transition.from, *current_) > 0;
    if (!applies || spent_.contains(&transition) || !Holds(transition)) continue;
    for (const StateMachine::Test& test : transition.tests) triggers_.erase(test.parameter);
    // Tested again with its triggers used up: one that needed a trigger for 1 now fails and can
    // fire on the next trigger, while one that rests on integers alone still holds and is spent.
    if (Holds(transition)) spent_.insert(&transition);
    Enter(transition.to);
    return;
  }
}

// The listeners come last, so that they find the machine in order whatever they do to it.
void Animator::Enter(size_t state) {
  const std::optional<size_t> left = std::exchange(current_, state);
  playback_.Start(states->states[state].clip, GetNode());
  if (left) Announce(*left, StateChange::Exit);
  Announce(state, StateChange::Enter);
}

void Animator::Announce(size_t state, StateChange change) {
  // Walks a copy, since a listener may call Listen and change the list. The owner is checked just
  // before each call, as an earlier listener may have ended it.
  for (const auto& entry : std::vector(listeners_)) {
    if (entry.first)
      Guarded("animation state listener", [&] { entry.second(states->states[state].name, change); });
  }
}

}  // namespace engine
