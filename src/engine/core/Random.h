// The Runtime's seeded generator: the only source of chance, so that a run can be repeated.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // `high` is excluded; gives `low` when the two are equal.
  static int Range(int low, int high);
  // Both ends are included.
  static float Range(float low, float high);
  static float Value() { return Range(0.0f, 1.0f); }
  // 128 bits as 32 lower-case hexadecimal digits.
  static std::string Uuid();
};

}  // namespace engine
