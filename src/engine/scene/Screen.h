// The screen that the game sees, in pixels from the bottom left, whatever the window's size.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  // The part that no notch covers: all of it unless set.
  static Rect SafeArea();

  // Also resets the safe area.
  static void SetSize(Vec2 size);
  static void SetSafeArea(Rect area);
};

}  // namespace engine
