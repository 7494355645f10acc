#include "engine/os/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

struct Simulation {
  std::optional<seconds> start;
  nanoseconds elapsed{};
  int utcOffset = 0;
};

ProcessLocal<Simulation> simulation;

}  // namespace

std::int64_t Clock::UnixSeconds() {
  if (!simulation->start) return std::time(nullptr);
  return (*simulation->start + std::chrono::floor<seconds>(simulation->elapsed)).count();
}

std::int64_t Clock::LocalSeconds() {
  const std::time_t now = UnixSeconds();
  if (simulation->start) return now + simulation->utcOffset;
  std::tm local{};
  localtime_r(&now, &local);
  return now + local.tm_gmtoff;
}

void Clock::Simulate(std::int64_t unixSeconds, int utcOffset) {
  *simulation = {seconds(unixSeconds), {}, utcOffset};
}

void Clock::Advance(double seconds) {
  // Rounding up makes sixty sixtieths a whole second.
  simulation->elapsed += std::chrono::ceil<nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
