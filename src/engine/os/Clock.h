// The device's calendar clock: the real one, or a simulated one that moves only when told to. Either keeps
// the device's time zone: the system's, or one set as an offset from UTC.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  // Whole seconds since 1970-01-01 00:00 UTC.
  static std::int64_t UnixSeconds();
  // The local date and time, counted like UnixSeconds: ahead of it by the time zone's offset.
  static std::int64_t LocalSeconds();
  // The local date and time at another moment, in the same count; the zone's offset may differ from now's.
  static std::int64_t LocalSecondsAt(std::int64_t unixSeconds);
  // The moment that a local date and time stands for: the inverse of LocalSecondsAt.
  static std::int64_t UnixSecondsAt(std::int64_t localSeconds);

  // From now on the clock stands at this time, in a zone `utcOffset` seconds ahead of UTC.
  static void Simulate(std::int64_t unixSeconds, int utcOffset = 0);
  // From now on the device's time zone is `utcOffset` seconds ahead of UTC, whichever clock runs.
  static void SetUtcOffset(int utcOffset);
  // Moves a simulated clock, backwards too. Every frame moves it by its own length. The real one ignores it.
  static void Advance(double seconds);
};

}  // namespace engine
