// System clocks and tick conversions.
#include "engine/core/clock.h"

#include <ctime>

namespace engine {

UtcTime SystemWallClock::utcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemWallClock::localOffsetAt(UtcTime at) const {
  std::time_t t = std::chrono::system_clock::to_time_t(at);
  // localtime_r, unlike localtime, does not look at the zone again: without this a zone change during
  // the run would never be seen.
  tzset();
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

double SystemMonotonicClock::seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t unixTicks(UtcTime utc) {
  using namespace std::chrono;
  return duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(utc.time_since_epoch()).count();
}

int64_t localTicks(UtcTime utc, std::chrono::seconds localOffset) {
  return unixTicks(utc) + int64_t(localOffset.count()) * kTicksPerSecond + kTicksAt1970;
}

UtcTime fromLocalTicks(int64_t ticks, std::chrono::seconds localOffset) {
  using namespace std::chrono;
  int64_t unix = ticks - kTicksAt1970 - int64_t(localOffset.count()) * kTicksPerSecond;
  return UtcTime(duration_cast<system_clock::duration>(duration<int64_t, std::ratio<1, 10'000'000>>(unix)));
}

}  // namespace engine
