// ISO-8601 UTC text without <format> or time-zone support (g++ 12).
#include "sdk/common/utc_text.h"

#include <chrono>
#include <cstdio>

namespace sdk {

// Splits a UTC moment into a calendar date and a time of day, and prints both with milliseconds
// and a trailing Z.
std::string utcText(engine::UtcTime at) {
  using namespace std::chrono;
  auto millis = floor<milliseconds>(at);
  // Rounding down, not toward zero, keeps the time of day positive before 1970: one millisecond
  // before the epoch gives 1969-12-31T23:59:59.999Z.
  auto days = floor<std::chrono::days>(millis);
  year_month_day date{days};
  auto inDay = millis - days;
  auto h = duration_cast<hours>(inDay);
  auto m = duration_cast<minutes>(inDay - h);
  auto s = duration_cast<seconds>(inDay - h - m);
  auto ms = inDay - h - m - s;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), int(h.count()), int(m.count()), int(s.count()),
                int(ms.count()));
  return text;
}

}  // namespace sdk
