// The game's clocks and calendar days. Times are whole seconds since 1970-01-01 00:00 UTC. Every day rule of
// the game reads one clock, the server's, in the device's time zone: its days change at local midnight, when
// the game clock announces the new day, so that a daily count, a once-a-day share, a daily video, the
// day-change event and the countdown to it all agree on what "today" is.
#pragma once

#include <string>
#include <string_view>

#include "game/Game.h"

namespace KivFramework {

class KivDateTools {
 public:
  static constexpr int kSecondsPerMinute = 60;
  static constexpr int kSecondsPerHour = 3600;
  static constexpr int kSecondsPerDay = 86400;

  // The device's clock.
  static int GetLocalCurtm();
  static int Cutm() { return GetLocalCurtm(); }
  static int Timestamp(int secondsAgo = 0);

  // The server's clock: the device's, plus the offset taken at login.
  static int GetCurtm();
  static void SetTMDV(int serverTime);
  static int Tmdv();
  static void SetTmdv(int offset);

  // The UTC date and time, for logs and reports.
  static std::string TimestampToDay(int time);                 // "yyyy-MM-dd"
  static std::string TimestampToDate(int time = Timestamp());  // "yyyy-MM-dd HH:mm:ss"
  // The local date of a moment, as days since 1970-01-01.
  static int LocalDay(int time);
  // Today's local date on the server's clock, the clock of every day rule.
  static int Today();
  // Whether a time stamped by the server's clock belongs to today. A stamp from a later date, left by a clock
  // that has since been set back, counts as today too: setting a clock back opens no new day.
  static bool IsToday(int time);
  // Today's local date on the server's clock, "yyyy-MM-dd".
  static std::string TodayText();
  static bool IntervalDay(int time, int days);  // whether more than that many days have passed

  // The wall clock, time zone included.
  static int GetLocalTime();
  // Seconds to the next local midnight on the server's clock, from 1 to a whole day.
  static int GetOneDayTime();
  // The start of a date such as "2023-1-5", comparable with GetLocalTime(); 0 when it is no date.
  static int GetTimeStameByDate(std::string_view date);
  // The moment that a date such as "2023-1-5" begins on the device, its local midnight, in Unix seconds;
  // 0 when it is no date.
  static int GetUnixTimeByDate(std::string_view date);

  // A duration from its largest part that is not 0 down to the seconds, as "1day2hour0min5sec" (the units
  // are the texts of "day", "hour", "min" and "sec") or, with a separator, as "1:2:0:5". `sim` keeps the two
  // largest parts; `unday` counts the days in hours. Less than nothing is 0 seconds.
  static std::string TM_Format(int tm, bool sim, std::string_view colon, bool unday);
};

}  // namespace KivFramework
