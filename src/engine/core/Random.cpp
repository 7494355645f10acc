#include "engine/core/Random.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are not used.
ProcessLocal<std::mt19937_64> generator;

}  // namespace

void Random::Seed(std::uint64_t seed) {
  generator->seed(seed);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>((*generator)() % span));
}

float Random::Range(float low, float high) {
  constexpr std::uint64_t kSteps = 0xFFFFFF;
  return low + (high - low) * (static_cast<float>((*generator)() & kSteps) / kSteps);
}

std::string Random::Uuid() {
  const std::uint64_t high = (*generator)();
  return fmt::format("{:016x}{:016x}", high, (*generator)());
}

}  // namespace engine
