// A calendar date and time of day in 100-ns ticks since 0001-01-01 00:00, with the kind of clock it
// was read from (local, UTC or unspecified); "now" comes from the running application's wall clock.
#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"
#include "framework/helpers/time_span.h"

namespace gunsim {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = engine::kMaxTicks;

  // 0001-01-01 00:00:00, unspecified: the default date.
  constexpr DateTime() = default;
  // Throws std::out_of_range when ticks lie outside 0001-01-01 .. 9999-12-31.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks)
      throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
  // Throws std::out_of_range for a field outside its range (a day that the month does not have, ...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // The local date and time of the running application's wall clock (the system clock when none runs).
  static DateTime Now();
  static DateTime UtcNow();
  // The local fields that a UTC moment shows with the given offset.
  static DateTime FromUtc(engine::UtcTime utc, std::chrono::seconds localOffset);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return int(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return int(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return int(ticks_ / TimeSpan::kTicksPerSecond % 60); }
  int Millisecond() const { return int(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // Each throws std::out_of_range when the result leaves the calendar's range; the kind is kept.
  DateTime Add(TimeSpan span) const;
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

  // The difference of the tick counts; the kinds are not looked at.
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  // Equal when the tick counts are; the kinds are not looked at.
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // The general date-time text of the invariant culture: "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace gunsim
