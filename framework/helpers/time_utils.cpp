// Local-clock timestamps.
#include "framework/helpers/time_utils.h"

namespace gunsim {

// Converts between DateTime values and seconds since 1970, with the current-time functions reading
// DateTime::Now() and subtracting DEFAULT_DATE_UNIX.
double TimeUtils::GetCurrentUnixTimestamp() { return (DateTime::Now() - DEFAULT_DATE_UNIX).TotalSeconds(); }

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes,
                                                       int seconds) {
  // Weeks become a double before the multiplication, so a large count cannot overflow int.
  const DateTime later = DateTime::Now()
                             .AddDays(double(weeks) * 7)
                             .AddDays(days)
                             .AddHours(hours)
                             .AddMinutes(minutes)
                             .AddSeconds(seconds);
  return (later - DEFAULT_DATE_UNIX).TotalSeconds();
}

double TimeUtils::GetCurrentDayUnixTimestamp() {
  const DateTime now = DateTime::Now();
  // All three parts come from the single reading above, so the clock cannot tick between them:
  // 14:05:09.25 becomes 00:00:00.25 of the same day.
  const DateTime dayStart = now.AddHours(-now.Hour()).AddMinutes(-now.Minute()).AddSeconds(-now.Second());
  return (dayStart - DEFAULT_DATE_UNIX).TotalSeconds();
}

double TimeUtils::GetUnixTimestampFromDateTime(const DateTime& target) {
  const DateTime epoch(1970, 1, 1, 0, 0, 0, target.Kind());
  return (target - epoch).TotalSeconds();
}

DateTime TimeUtils::GetDateTimeFromUnixTime(double unixTime) {
  // Negative values give dates before 1970; 86400 gives 1970-01-02 00:00.
  return DEFAULT_DATE_UNIX.AddSeconds(unixTime);
}

}  // namespace gunsim
