// Calendar arithmetic on the proleptic Gregorian calendar, and "now" from the application's clock.
#include "framework/helpers/date_time.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/application.h"

namespace gunsim {
namespace {

// Converts between tick counts and calendar fields. Ticks are cut to whole days since 0001-01-01,
// shifted by this constant to days since 1970, and turned into year, month and day by
// civilFromDays; the field constructor takes the opposite path through daysFromCivil. Both
// directions must use the same shift, or a date would not read back as itself. The current time
// comes from the clock that wallClock picks at each call.
constexpr int64_t kDaysFrom0001To1970 = 719'162;

struct CivilDate {
  int year, month, day;
};

// Days since 1970-01-01 of a civil date (valid for every year 1..9999).
constexpr int64_t daysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 0, 1 January 306 and 29 February 365.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr CivilDate civilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing. On the last day of a 400-year era, 146096,
  // a plain division by 365 would give 400; here 145999 / 365 gives 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the following calendar year, undoing the shift in
  // daysFromCivil.
  return {int(yoe + era * 400 + (m <= 2)), m, d};
}

constexpr bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table unchecked, so it must already be 1 to 12; the constructor tests it
// earlier in the same condition.
int daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

CivilDate civilOf(int64_t ticks) {
  return civilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysFrom0001To1970);
}

// The application is looked up on each call, so a clock is not held on to after its application
// has gone.
const engine::WallClock& wallClock() {
  static const engine::SystemWallClock systemClock;
  if (auto* app = engine::Application::current()) return app->wallClock();
  return systemClock;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  const int64_t days = daysFromCivil(year, month, day) + kDaysFrom0001To1970;
  ticks_ = days * TimeSpan::kTicksPerDay + TimeSpan(0, hour, minute, second).Ticks();
}

DateTime DateTime::Now() {
  // One clock and one reading serve both the moment and its offset, so the two cannot disagree
  // around an offset change.
  const engine::WallClock& clock = wallClock();
  const engine::UtcTime utc = clock.utcNow();
  return FromUtc(utc, clock.localOffsetAt(utc));
}

DateTime DateTime::UtcNow() {
  return DateTime(engine::unixTicks(wallClock().utcNow()) + engine::kTicksAt1970, DateTimeKind::Utc);
}

DateTime DateTime::FromUtc(engine::UtcTime utc, std::chrono::seconds localOffset) {
  return DateTime(engine::localTicks(utc, localOffset), DateTimeKind::Local);
}

int DateTime::Year() const { return civilOf(ticks_).year; }
int DateTime::Month() const { return civilOf(ticks_).month; }
int DateTime::Day() const { return civilOf(ticks_).day; }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }

DateTime DateTime::Add(TimeSpan span) const {
  const int64_t ticks = span.Ticks();
  // Compares against the room left before adding, so the sum itself cannot overflow: ticks_ lies
  // in 0 to kMaxTicks, which keeps both bounds representable.
  if ((ticks > 0 && ticks > kMaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_))
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  return DateTime(ticks_ + ticks, kind_);
}

std::string DateTime::ToString() const {
  // Converts the day count once and reuses it, where Year(), Month() and Day() would each repeat
  // the conversion.
  const CivilDate date = civilOf(ticks_);
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year, Hour(),
                Minute(), Second());
  return text;
}

}  // namespace gunsim
