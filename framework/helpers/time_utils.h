// Seconds counted from 1970-01-01 00:00 to the device's local wall-clock time (not UTC seconds: the
// local fields are counted as if they were UTC), read from the application's injectable wall clock.
#pragma once

#include "framework/helpers/date_time.h"

namespace gunsim {

class TimeUtils {
 public:
  TimeUtils() = delete;

  // 1970-01-01 00:00:00 without a time zone: the zero of every timestamp here.
  static constexpr DateTime DEFAULT_DATE_UNIX{engine::kTicksAt1970};

  // Local now minus DEFAULT_DATE_UNIX, in seconds.
  static double GetCurrentUnixTimestamp();
  // Local now plus the given weeks, days, hours, minutes and seconds; throws std::out_of_range when
  // that leaves the calendar.
  static double GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes,
                                                     int seconds);
  // Local now with hour, minute and second moved back to zero; the fraction of the current second stays.
  static double GetCurrentDayUnixTimestamp();
  // target minus 1970-01-01 00:00:00 of target's own kind.
  static double GetUnixTimestampFromDateTime(const DateTime& target);
  // DEFAULT_DATE_UNIX plus unixTime seconds; throws std::out_of_range outside the calendar (or for NaN).
  static DateTime GetDateTimeFromUnixTime(double unixTime);
};

}  // namespace gunsim
