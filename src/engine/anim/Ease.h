// How a change is paced over its time.
#pragma once

namespace engine {

class Json;

// In JSON by the same names. Back overshoots a little, Step jumps at the very end.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  OutCubic,
  InBack,
  OutBack,
  InOutBack,
  Step,
};

// The progress at time `t`; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

void FromJson(const Json& json, Ease& ease);

}  // namespace engine
