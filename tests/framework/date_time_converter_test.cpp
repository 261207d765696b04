// Reading date texts in the fixed invariant forms.
#include <gtest/gtest.h>

#include "framework/helpers/date_time_converter.h"

namespace gunsim {
namespace {

// Feeds texts to DateTimeConverter::ToDateTime and compares the dates it gives. Year-first and
// month-first forms are read, with an optional time and blanks around them; the rest give a fixed
// date instead of an error.
TEST(DateTimeConverterTest, ReadsTheDocumentedForms) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"2024-03-11", "03/11/2024 00:00:00"},          {"2024-03-11T05:30", "03/11/2024 05:30:00"},
      {"2024-03-11 05:30:15", "03/11/2024 05:30:15"}, {"2024-03-11T05:30:15.1234567", "03/11/2024 05:30:15"},
      {"3/11/2024", "03/11/2024 00:00:00"},           {"03/11/2024 5:30", "03/11/2024 05:30:00"},
      {"12/31/2023 23:59:59", "12/31/2023 23:59:59"}, {"2024/3/9 07:05:01", "03/09/2024 07:05:01"},
      {"  2024-02-29  ", "02/29/2024 00:00:00"},
  };
  for (const auto& c : cases) {
    const DateTime date = DateTimeConverter::ToDateTime(c.text);
    EXPECT_EQ(date.ToString(), c.expected) << c.text;
    EXPECT_EQ(date.Kind(), DateTimeKind::Unspecified);
  }
  // ToString shows whole seconds only, so the fraction is checked here: .5 is 500 ms.
  EXPECT_EQ(DateTimeConverter::ToDateTime("2024-03-11T05:30:15.5").Millisecond(), 500);
}

TEST(DateTimeConverterTest, AnythingElseGivesTheFirstOf1999) {
  const DateTime fallback(1999, 1, 1);
  // Near misses: 2023 has no 29 February, dashes need a two-digit month although slashes do not,
  // and eight fraction digits are one too many.
  for (const char* text : {"", "no date", "2024-13-01", "2023-02-29", "2024-03-11T25:00", "2024-03-11Z",
                           "2024-03-11T05:30:15+07:00", "11.03.2024", "20240311", "2024-3-11", "1/2/24",
                           "2024-03-11T05:30:15.12345678"}) {
    EXPECT_EQ(DateTimeConverter::ToDateTime(text), fallback) << text;
  }
}

}  // namespace
}  // namespace gunsim
