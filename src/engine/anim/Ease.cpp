/*
 * Turns linear progress into eased progress. A few "in" curves are the base; Out and InOut derive
 * the other variants from them by mirroring.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Json.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}

// Dips below 0 first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) {
  return 1 - in(1 - t);
}
// Two half-size copies, the second one turned round: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  // These checks make the ends exact despite rounding in the curves, and the second is what lets
  // Step reach 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
    case Ease::Step:
      return 0;
  }
  return t;
}

void FromJson(const Json& json, Ease& ease) {
  EnumFromJson(json, ease,
               {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "OutCubic", "InBack",
                "OutBack", "InOutBack", "Step"});
}

}  // namespace engine
