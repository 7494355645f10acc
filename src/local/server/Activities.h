// The timed activities that the local server runs.
#pragma once

#include <cstdint>
#include <string>

namespace local {

// The "cfg" text of "activity/get2". "share" and "blindbox" always run, in seasons of four weeks counted from
// the day before the player joined (UTC dates), so a newcomer anywhere has time for all seven shares. The
// seasons given are those of the player's own date, "yyyy-MM-dd", which the player's clock changes at local
// midnight; a date that is no date, or more than a day from the UTC date of now, stands for the UTC date.
// Times are Unix seconds.
std::string ActivityConfig(std::int64_t joined, std::int64_t now, const std::string& playerDay = "");

}  // namespace local
