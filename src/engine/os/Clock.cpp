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
  std::optional<int> utcOffset;  // seconds ahead of UTC; none for the system's zone
};

ProcessLocal<Simulation> simulation;

// The system zone's offset at a moment, in seconds ahead of UTC.
std::int64_t SystemOffsetAt(std::int64_t unixSeconds) {
  const auto moment = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

}  // namespace

std::int64_t Clock::UnixSeconds() {
  if (!simulation->start) return std::time(nullptr);
  return (*simulation->start + std::chrono::floor<seconds>(simulation->elapsed)).count();
}

std::int64_t Clock::LocalSeconds() {
  return LocalSecondsAt(UnixSeconds());
}

std::int64_t Clock::LocalSecondsAt(std::int64_t unixSeconds) {
  if (simulation->utcOffset) return unixSeconds + *simulation->utcOffset;
  return unixSeconds + SystemOffsetAt(unixSeconds);
}

std::int64_t Clock::UnixSecondsAt(std::int64_t localSeconds) {
  if (simulation->utcOffset) return localSeconds - *simulation->utcOffset;
  // The offset that applies is the one at the answer; two steps settle it on either side of a change of
  // daylight saving.
  const std::int64_t guess = localSeconds - SystemOffsetAt(localSeconds);
  return localSeconds - SystemOffsetAt(guess);
}

void Clock::Simulate(std::int64_t unixSeconds, int utcOffset) {
  *simulation = {seconds(unixSeconds), {}, utcOffset};
}

void Clock::SetUtcOffset(int utcOffset) {
  simulation->utcOffset = utcOffset;
}

void Clock::Advance(double seconds) {
  // Rounding up makes sixty sixtieths a whole second.
  simulation->elapsed += std::chrono::ceil<nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
