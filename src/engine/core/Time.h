// Frame time. It stands still in the background; the device's clock is in os/.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds that the current frame stands for.
  static float Delta();
  // Seconds of all frames so far, the current one included.
  static double Now();
  static std::int64_t FrameCount();
  // Whether frame time has come to `moment`, allowing for the rounding in a sum of frame lengths.
  static bool Reached(double moment);

  static void BeginFrame(float delta);
};

}  // namespace engine
