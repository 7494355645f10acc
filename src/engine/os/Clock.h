// The device's calendar clock: the real one, or a simulated one that moves only when told to.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  // Whole seconds since 1970-01-01 00:00 UTC.
  static std::int64_t UnixSeconds();
  // The local date and time, counted like UnixSeconds: ahead of it by the time zone's offset.
  static std::int64_t LocalSeconds();

  // From now on the clock stands at this time, in a zone `utcOffset` seconds ahead of UTC.
  static void Simulate(std::int64_t unixSeconds, int utcOffset = 0);
  // Moves a simulated clock, backwards too. Every frame moves it by its own length. The real one ignores it.
  static void Advance(double seconds);
};

}  // namespace engine
