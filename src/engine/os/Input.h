// What the player's hands do in this frame: touches, the back key and typed text. The window or the
// scripted player feeds it; the mouse is a finger and the wheel a pinch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger. It is listed from the frame in which it Began to the one in which it Ended or was Canceled;
// those are always different frames, however quick the tap.
struct Touch {
  int fingerId = 0;
  Vec2 position{};       // screen pixels, origin bottom left
  Vec2 deltaPosition{};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
  bool fromWheel = false;  // one of the two fingers that act out the wheel's pinch: it presses nothing

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

class Input {
 public:
  static constexpr int kMouseFinger = 0;  // the finger that the left mouse button plays

  // This frame's touches, oldest first.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  // The touch of that finger, or null.
  static const Touch* FindTouch(int fingerId);

  // Where the mouse or the first finger last was.
  static Vec2 MousePosition();
  static bool MouseDown();  // the first finger came down in this frame
  // Notches the wheel turned in this frame; positive is away from the player (zoom in, scroll up).
  static float Wheel();

  static bool BackPressed();
  // The UTF-8 text typed in this frame, with '\b' for backspace and '\n' for enter.
  static const std::string& TypedText();

  // Feeding. What is fed shows from the next frame on.
  static void PressFinger(int fingerId, Vec2 position);
  static void MoveFinger(int fingerId, Vec2 position);  // a finger that is not down only hovers
  static void ReleaseFinger(int fingerId, Vec2 position);
  static void CancelFingers();  // the app lost the screen: every touch ends as Canceled
  static void TurnWheel(float notches);
  static void PressBack();
  static void Type(std::string_view text);

  // The first step of a frame: takes in what was fed.
  static void BeginFrame();
};

}  // namespace engine
