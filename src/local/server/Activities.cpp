#include "local/server/Activities.h"

#include <fmt/chrono.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

namespace local {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;
using Seasons = std::chrono::duration<std::int64_t, std::ratio_multiply<std::ratio<28>, days::period>>;

constexpr int kShareLevel = 3;
constexpr int kBlindBoxLevel = 1;

std::string Format(fmt::format_string<std::tm> format, seconds time) {
  return fmt::format(format, fmt::gmtime(static_cast<std::time_t>(time.count())));
}

nlohmann::json Activity(const char* title, const char* content, int level, seconds start) {
  const seconds end = start + Seasons(1);
  return {{"start_tm", std::to_string(start.count())},
          {"end_tm", std::to_string(end.count())},
          {"e", "1|" + std::to_string(level)},
          {"title", title},
          {"content", content},
          {"start", Format("{:%Y-%m-%d}", start)},
          {"end", Format("{:%Y-%m-%d}", end)}};
}

// The player's date, within a day of UTC's, or UTC's.
seconds PlayerDay(const std::string& text, seconds now) {
  const seconds utcDay = floor<days>(now);
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char dash1 = 0;
  char dash2 = 0;
  std::istringstream in(text);
  in >> year >> dash1 >> month >> dash2 >> day;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  if (!in || dash1 != '-' || dash2 != '-' || !date.ok()) return utcDay;
  const seconds given = std::chrono::sys_days(date).time_since_epoch();
  return given >= utcDay - days(1) && given <= utcDay + days(1) ? given : utcDay;
}

}  // namespace

std::string ActivityConfig(std::int64_t joined, std::int64_t now, const std::string& playerDay) {
  // The game reads the dates as the player's own, whose day may begin up to a day before UTC's: the first
  // season begins the day before the player joined, so that it has begun for them wherever they are. The
  // season is the one of the player's date, so that it changes at their midnight, not at UTC's.
  const seconds firstDay = floor<days>(seconds(joined)) - days(1);
  const seconds start = firstDay + floor<Seasons>(PlayerDay(playerDay, seconds(now)) - firstDay);
  return nlohmann::json{
      {"week", Format("{:%u}", seconds(now))},
      {"week_of_year", Format("{:%V}", seconds(now))},
      {"share",
       Activity("Postcards from the inn", "Share a picture a day for seven gifts.", kShareLevel, start)},
      {"blindbox", Activity("Washed ashore", "Open mystery boxes for prizes.", kBlindBoxLevel, start)},
  }
      .dump();
}

}  // namespace local
