/*
 * Derives two clocks from the device's time: the plain one, and the server's, which adds a single
 * stored offset. SetTMDV works that offset out from a server time and SetTmdv stores a given one;
 * GetCurtm applies it, and Today, IsToday and GetOneDayTime build on GetCurtm, so the offset has
 * to be set before their answers follow the server. Timestamp and IntervalDay leave it out. Local
 * dates come from local seconds treated as though they were UTC, which lets the same day
 * arithmetic serve both.
 */
#include "game/common/KivDateTools.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <utility>

#include "game/common/KivGameTools.h"

namespace KivFramework {
namespace {

namespace chrono = std::chrono;

ProcessLocal<int> serverOffset;

// A count outside the range of int stops at INT_MIN or INT_MAX instead of wrapping round to a date
// far away.
int Saturated(std::int64_t seconds) {
  return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

// The date of a count of seconds from 1970: the UTC date of a Unix time, the local date of a local time.
chrono::sys_days DayOf(std::int64_t time) {
  // Rounding goes down, not towards zero: -1 belongs to 1969-12-31, where a plain cast would give
  // 1970-01-01. SinceMidnight relies on this to stay between 0 and 86399.
  return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(time)));
}

// The local date of a moment, whatever the zone's offset then.
chrono::sys_days LocalDayOf(int time) {
  return DayOf(Clock::LocalSecondsAt(time));
}

chrono::seconds SinceMidnight(int time) {
  return chrono::seconds(time) - DayOf(time).time_since_epoch();
}

}  // namespace

int KivDateTools::GetLocalCurtm() {
  return Timestamp(0);
}

int KivDateTools::Timestamp(int secondsAgo) {
  return Saturated(Clock::UnixSeconds() - secondsAgo);
}

int KivDateTools::GetCurtm() {
  return Saturated(Clock::UnixSeconds() + *serverOffset);
}

void KivDateTools::SetTMDV(int serverTime) {
  *serverOffset = Saturated(serverTime - Clock::UnixSeconds());
}

int KivDateTools::Tmdv() {
  return *serverOffset;
}

void KivDateTools::SetTmdv(int offset) {
  *serverOffset = offset;
}

std::string KivDateTools::TimestampToDay(int time) {
  const chrono::year_month_day date(DayOf(time));
  return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string KivDateTools::TimestampToDate(int time) {
  const chrono::hh_mm_ss clock(SinceMidnight(time));
  return fmt::format("{} {:02}:{:02}:{:02}", TimestampToDay(time), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::string KivDateTools::TodayText() {
  // Today() is already a local day number, so its product is that date's midnight written as if in
  // UTC; TimestampToDay prints it without a second zone shift.
  return TimestampToDay(Today() * kSecondsPerDay);
}

int KivDateTools::LocalDay(int time) {
  return static_cast<int>(LocalDayOf(time).time_since_epoch().count());
}

int KivDateTools::Today() {
  return LocalDay(GetCurtm());
}

bool KivDateTools::IsToday(int time) {
  return LocalDay(time) >= Today();
}

bool KivDateTools::IntervalDay(int time, int days) {
  // Counts elapsed seconds, not calendar days, and exactly `days` days is not yet more. The
  // product is 64-bit because an int overflows from 24856 days on.
  return Clock::UnixSeconds() - time > std::int64_t{days} * kSecondsPerDay;
}

int KivDateTools::GetLocalTime() {
  return Saturated(Clock::LocalSeconds());
}

int KivDateTools::GetOneDayTime() {
  // At midnight itself nothing has passed and the result is 86400; at 23:59:59 it is 1.
  return kSecondsPerDay -
         static_cast<int>(SinceMidnight(Saturated(Clock::LocalSecondsAt(GetCurtm()))).count());
}

std::string KivDateTools::TM_Format(int tm, bool sim, std::string_view colon, bool unday) {
  tm = std::max(tm, 0);
  const int days = unday ? 0 : tm / kSecondsPerDay;
  // 93605 seconds give 1 day, 2 hours, 0 minutes and 5 seconds; with `unday` the days are 0 and
  // the same time gives 26 hours.
  const std::array<std::pair<int, std::string_view>, 4> parts{{
      {days, "day"},
      {(tm - days * kSecondsPerDay) / kSecondsPerHour, "hour"},
      {tm % kSecondsPerHour / kSecondsPerMinute, "min"},
      {tm % kSecondsPerMinute, "sec"},
  }};
  // Stops at the seconds even when they are 0, so a duration of 0 still gives a text.
  std::size_t first = 0;
  while (first + 1 < parts.size() && parts[first].first == 0) ++first;
  // With `sim`, 93605 seconds end after "1day2hour". The bound matters when only seconds are left
  // and no second part follows.
  const std::size_t end = sim ? std::min(first + 2, parts.size()) : parts.size();
  std::string text;
  for (std::size_t i = first; i < end; ++i) {
    text += std::to_string(parts[i].first);
    if (colon.empty()) {
      text += KivGameTools::I18ns(parts[i].second);
    } else if (i + 1 < end) {
      text += colon;
    }
  }
  return text;
}

int KivDateTools::GetTimeStameByDate(std::string_view date) {
  const std::vector<std::string> parts = Split(date, "-");
  if (parts.size() < 3) return 0;
  const int year = ParseInt(parts[0]).value_or(0);
  const int month = ParseInt(parts[1]).value_or(0);
  const int day = ParseInt(parts[2]).value_or(0);
  // The calendar types keep only the low bits of what they are given.
  if (year < 1 || year > 9999 || month > 12 || day > 31) return 0;
  const chrono::year_month_day calendarDay = chrono::year(year) / month / day;
  // Refuses days that the month lacks, such as 2023-2-29, and the zeros that unreadable months or
  // days have become.
  if (!calendarDay.ok()) return 0;
  return Saturated(chrono::sys_seconds(chrono::sys_days(calendarDay)).time_since_epoch().count());
}

int KivDateTools::GetUnixTimeByDate(std::string_view date) {
  const int midnight = GetTimeStameByDate(date);
  // 0 means no date here, so it is handed on as it is; converting it would turn it into a real
  // moment wherever the zone is not UTC.
  return midnight == 0 ? 0 : Saturated(Clock::UnixSecondsAt(midnight));
}

}  // namespace KivFramework
