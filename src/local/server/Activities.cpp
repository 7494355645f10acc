#include "local/server/Activities.h"

#include <fmt/chrono.h>

#include <chrono>
#include <nlohmann/json.hpp>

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

}  // namespace

std::string ActivityConfig(std::int64_t joined, std::int64_t now) {
  // The game reads the dates as the player's own, whose day may begin up to a day before UTC's: the first
  // season begins the day before the player joined, so that it has begun for them wherever they are.
  const seconds firstDay = floor<days>(seconds(joined)) - days(1);
  const seconds start = firstDay + floor<Seasons>(seconds(now) - firstDay);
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
