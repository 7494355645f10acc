/*
 * Turns fed events into the touches, keys and text of one frame. The feeding methods only queue;
 * BeginFrame clears out the last frame's state, applies the queued finger events, and then plays a
 * step of the wheel's pinch. Both kinds of finger pass through Apply, which holds back an event
 * that would hide where a touch began or ended. The queries read the result, which stays the same
 * until the next BeginFrame.
 */
#include "engine/os/Input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

// The wheel's pinch: two fingers either side of the mouse that move apart or together.
constexpr int kPinchFingers[] = {100, 101};
constexpr float kPinchReach = 200;  // pixels from the mouse to each finger at the start
constexpr float kPinchGrowthPerNotch = 1.12f;
constexpr float kMostNotches = 8;  // of one pinch
constexpr int kPinchSteps = 4;

struct FingerEvent {
  int fingerId;
  TouchPhase phase;
  Vec2 position;
  bool fromWheel = false;
};

struct Keys {
  float wheel = 0;
  bool back = false;
  std::string text;
};

struct State {
  std::vector<Touch> touches;
  Vec2 mouse{};
  Keys keys;

  // Oldest first; an event can wait here for several frames.
  std::deque<FingerEvent> fedFingers;
  Keys fedKeys;
  float notchesToPinch = 0;
  // One entry is played in each frame. The positions are fixed when the pinch is planned, so it
  // does not follow the mouse.
  std::deque<std::vector<FingerEvent>> pinchFrames;
};

ProcessLocal<State> input;

Touch* Find(State& state, int fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

const Touch* FirstRealTouch() {
  const auto& touches = input->touches;
  const auto found = std::ranges::find(touches, false, &Touch::fromWheel);
  return found == touches.end() ? nullptr : &*found;
}

// Answers false when the event has to wait a frame, so that the game sees where each touch began and ended.
bool Apply(State& state, const FingerEvent& event) {
  Touch* touch = Find(state, event.fingerId);
  // A finger that began in this frame takes no further event, and one that ended must leave the
  // list before it can begin again.
  if (touch && (touch->phase == TouchPhase::Began || !touch->IsDown())) return false;
  if (touch) {
    const Vec2 delta = event.position - touch->position;
    touch->deltaPosition += delta;
    touch->position = event.position;
    const bool ends = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (ends) touch->phase = event.phase;
    if (!ends && delta != Vec2{}) touch->phase = TouchPhase::Moved;
  } else if (event.phase == TouchPhase::Began) {
    state.touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began, event.fromWheel});
  }
  // Reached also by a finger that is not down, whose move is a hover.
  if (!event.fromWheel) state.mouse = event.position;
  return true;
}

// Once one event of a finger waits, its later ones wait too, or they would overtake it; other
// fingers go on. Press, move, release and press of one finger, all fed at once, show as Began,
// then Ended with the move in its delta, then Began again.
void ApplyFedFingers(State& state) {
  std::set<int> waiting;
  std::deque<FingerEvent> later;
  for (const FingerEvent& event : state.fedFingers) {
    if (!waiting.contains(event.fingerId) && Apply(state, event)) continue;
    waiting.insert(event.fingerId);
    later.push_back(event);
  }
  state.fedFingers = std::move(later);
}

void PlanPinch(State& state) {
  // Notches beyond the limit are dropped, not kept for another pinch.
  const float notches = std::clamp(std::exchange(state.notchesToPinch, 0.f), -kMostNotches, kMostNotches);
  const auto addFrame = [&](TouchPhase phase, float part) {
    const Vec2 reach{kPinchReach * std::pow(kPinchGrowthPerNotch, notches * part), 0};
    state.pinchFrames.push_back({{kPinchFingers[0], phase, state.mouse - reach, true},
                                 {kPinchFingers[1], phase, state.mouse + reach, true}});
  };
  // Six frames in all. For one notch the reach runs 200, 206, 212, 218 and 224 pixels, and the
  // fingers are then canceled at 224; a notch the other way ends at about 179.
  addFrame(TouchPhase::Began, 0);
  for (int step = 1; step <= kPinchSteps; ++step) addFrame(TouchPhase::Moved, float(step) / kPinchSteps);
  addFrame(TouchPhase::Canceled, 1);
}

// Notches turned while a pinch plays gather for the next one. A real touch discards them, but a
// pinch already planned plays on.
void StepPinch(State& state) {
  if (FirstRealTouch()) state.notchesToPinch = 0;  // extra fingers would spoil a drag
  if (state.pinchFrames.empty() && state.notchesToPinch != 0) PlanPinch(state);
  if (state.pinchFrames.empty()) return;
  for (const FingerEvent& event : state.pinchFrames.front()) Apply(state, event);
  state.pinchFrames.pop_front();
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
  return input->touches;
}

// The pointer holds until the next BeginFrame, which can move or erase touches.
const Touch* Input::FindTouch(int fingerId) {
  return Find(*input, fingerId);
}

Vec2 Input::MousePosition() {
  const Touch* touch = FirstRealTouch();
  return touch ? touch->position : input->mouse;
}

bool Input::MouseDown() {
  const Touch* touch = FirstRealTouch();
  return touch && touch->phase == TouchPhase::Began;
}

float Input::Wheel() {
  return input->keys.wheel;
}

bool Input::BackPressed() {
  return input->keys.back;
}

const std::string& Input::TypedText() {
  return input->keys.text;
}

void Input::PressFinger(int fingerId, Vec2 position) {
  input->fedFingers.push_back({fingerId, TouchPhase::Began, position});
}

void Input::MoveFinger(int fingerId, Vec2 position) {
  input->fedFingers.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::ReleaseFinger(int fingerId, Vec2 position) {
  input->fedFingers.push_back({fingerId, TouchPhase::Ended, position});
}

void Input::CancelFingers() {
  State& state = *input;
  // Events not yet applied are dropped, so a press that the game has not seen never shows.
  state.fedFingers.clear();
  for (const Touch& touch : state.touches) {
    // The wheel's fingers are left out, since their planned frames end in Canceled anyway.
    if (touch.IsDown() && !touch.fromWheel) {
      state.fedFingers.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    }
  }
}

void Input::TurnWheel(float notches) {
  input->fedKeys.wheel += notches;
}

void Input::PressBack() {
  input->fedKeys.back = true;
}

void Input::Type(std::string_view text) {
  input->fedKeys.text += text;
}

void Input::BeginFrame() {
  State& state = *input;
  // Ended touches leave first, which lets Apply take a waiting press of the same finger in this
  // very frame.
  std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  state.keys = std::exchange(state.fedKeys, {});
  state.notchesToPinch += state.keys.wheel;
  ApplyFedFingers(state);
  StepPinch(state);
}

}  // namespace engine
