// Date texts to date-times, and the countdown text to a moment, in the invariant culture.
//
// ToDateTime reads, after trimming blanks, exactly these forms (one- or two-digit month, day and hour
// where the separator is '/'; the fraction has up to seven digits):
//   yyyy-MM-dd      yyyy-MM-ddTHH:mm[:ss[.fffffff]]      yyyy-MM-dd HH:mm[:ss[.fffffff]]
//   M/d/yyyy [H:mm[:ss]]                                 yyyy/M/d [H:mm[:ss]]
// Time-zone suffixes are not read: such a text counts as no date.
#pragma once

#include <string>
#include <string_view>

#include "framework/helpers/date_time.h"

namespace gunsim {

class DateTimeConverter {
 public:
  DateTimeConverter() = delete;

  // The date-time the text gives (kind unspecified), or 1999-01-01 00:00:00 when it does not parse.
  static DateTime ToDateTime(std::string_view time);
  // Time left from local now to pointTime: "" when none is left, "mm:ss" while the hour part is 0,
  // else "hh:mm:ss" of the hour part (0 to 23: whole days are not shown).
  static std::string ToCountDown(const DateTime& pointTime);
};

}  // namespace gunsim
