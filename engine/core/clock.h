// Injectable clocks: the wall clock (UTC now and the local offset) and a monotonic real-time clock,
// with conversions to the two 100-ns tick epochs the game uses.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

using UtcTime = std::chrono::system_clock::time_point;

// The device's calendar clock.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual UtcTime utcNow() const = 0;
  // Offset of local time from UTC at the given moment (daylight saving included).
  virtual std::chrono::seconds localOffsetAt(UtcTime at) const = 0;
  std::chrono::seconds localOffset() const { return localOffsetAt(utcNow()); }
};

// The operating system's clock and time zone.
class SystemWallClock final : public WallClock {
 public:
  UtcTime utcNow() const override;
  std::chrono::seconds localOffsetAt(UtcTime at) const override;
};

// A clock that tests set, move back, jump and give another offset. Safe to read from worker threads
// (the SDK stand-ins do) while a test moves it.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(UtcTime start = UtcTime{}, std::chrono::seconds offset = std::chrono::seconds{0})
      : now_(start.time_since_epoch().count()), offset_(offset.count()) {}
  UtcTime utcNow() const override { return UtcTime(UtcTime::duration(now_.load())); }
  std::chrono::seconds localOffsetAt(UtcTime) const override { return std::chrono::seconds(offset_.load()); }
  void set(UtcTime now) { now_.store(now.time_since_epoch().count()); }
  void advance(std::chrono::microseconds by) {
    now_.fetch_add(std::chrono::duration_cast<UtcTime::duration>(by).count());
  }
  void setOffset(std::chrono::seconds offset) { offset_.store(offset.count()); }

 private:
  std::atomic<UtcTime::rep> now_;
  std::atomic<std::chrono::seconds::rep> offset_;
};

// Seconds from an arbitrary start that never go back.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double seconds() const = 0;
};

class SystemMonotonicClock final : public MonotonicClock {
 public:
  double seconds() const override;
};

// Safe to read from worker threads while a test moves it.
class ManualMonotonicClock final : public MonotonicClock {
 public:
  double seconds() const override { return now_.load(); }
  void advance(double by) { now_.store(now_.load() + by); }

 private:
  std::atomic<double> now_{0};
};

// 100-ns ticks between 0001-01-01 and 1970-01-01.
constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;
// The largest tick value a date can hold (9999-12-31 23:59:59.9999999).
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr int64_t kTicksPerSecond = 10'000'000;

// 100-ns ticks since 1970-01-01 00:00 UTC.
int64_t unixTicks(UtcTime utc);
// 100-ns ticks since 0001-01-01 00:00 in local time (the local fields counted as if they were UTC).
int64_t localTicks(UtcTime utc, std::chrono::seconds localOffset);
// The moment a local tick count stands for, given the offset in force.
UtcTime fromLocalTicks(int64_t ticks, std::chrono::seconds localOffset);

}  // namespace engine
