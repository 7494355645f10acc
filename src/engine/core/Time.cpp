/*
 * Keeps the length, sum and number of the frames, which only BeginFrame moves on.
 */
#include "engine/core/Time.h"

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

struct FrameTime {
  float delta = 0;
  double now = 0;
  std::int64_t frames = 0;
};

ProcessLocal<FrameTime> frameTime;

}  // namespace

float Time::Delta() {
  return frameTime->delta;
}
double Time::Now() {
  return frameTime->now;
}
std::int64_t Time::FrameCount() {
  return frameTime->frames;
}

bool Time::Reached(double moment) {
  // With now at 0.99995, a moment of 1.0 already counts as reached.
  constexpr double kSlack = 1e-4;
  return frameTime->now + kSlack >= moment;
}

void Time::BeginFrame(float delta) {
  frameTime->delta = delta;
  frameTime->now += delta;
  ++frameTime->frames;
}

}  // namespace engine
