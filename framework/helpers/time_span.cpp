// Conversion of seconds to a time span.
#include "framework/helpers/time_span.h"

#include <stdexcept>

namespace gunsim {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const double ticks = seconds * double(kTicksPerSecond);
  // 2^63 is exactly representable; anything at or beyond it (or NaN) does not fit.
  if (!(ticks > -9.2233720368547758e18 && ticks < 9.2233720368547758e18))
    throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(int64_t(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
}

}  // namespace gunsim
