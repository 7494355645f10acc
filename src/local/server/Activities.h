// The timed activities that the local server runs.
#pragma once

#include <cstdint>
#include <string>

namespace local {

// The "cfg" text of "activity/get2". "share" and "blindbox" always run, in seasons of four weeks counted from
// the day the player joined, so a newcomer has time for all seven shares. Times are Unix seconds.
std::string ActivityConfig(std::int64_t joined, std::int64_t now);

}  // namespace local
