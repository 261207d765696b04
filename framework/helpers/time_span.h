// A signed length of time in 100-ns ticks, with the parts (days, hours 0-23, ...) that time texts print.
#pragma once

#include <compare>
#include <cstdint>

namespace gunsim {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds = 0)
      : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
               seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}
  // Seconds rounded to the nearest tick; throws std::out_of_range for NaN or a span too long to hold.
  static TimeSpan FromSeconds(double seconds);

  constexpr int64_t Ticks() const { return ticks_; }
  // The parts are cut toward zero, so a negative span has negative parts.
  constexpr int Days() const { return int(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return int(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return int(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return int(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return int(ticks_ / kTicksPerMillisecond % 1000); }
  constexpr double TotalSeconds() const { return double(ticks_) / kTicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace gunsim
