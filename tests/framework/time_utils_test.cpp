// Local-clock timestamps, date-times and the countdown text read from a frozen wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/clock.h"
#include "framework/helpers/date_time.h"
#include "framework/helpers/date_time_converter.h"
#include "framework/helpers/time_utils.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

using namespace std::chrono;

// 2024-03-10 22:30:15.250 UTC.
const engine::UtcTime kUtcNow = engine::UtcTime(seconds(1710109815)) + milliseconds(250);

// Runs the time helpers on a wall clock that stands still until a test moves it, so results can be
// compared with exact numbers. The app is given the same clock object that the fixture holds;
// advancing it or changing its offset therefore shows in the next reading of TimeUtils, DateTime
// or the countdown. The conversion and calendar tests further down read no clock and do without
// the fixture.
class FrozenClockTest : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override { config.wallClock = clock_; }
  // Local time seven hours ahead of UTC unless a test moves it.
  std::shared_ptr<engine::ManualWallClock> clock_ =
      std::make_shared<engine::ManualWallClock>(kUtcNow, hours(7));
};

TEST_F(FrozenClockTest, TimestampsCountTheLocalFieldsAsIfTheyWereUtc) {
  // Local time is 2024-03-11 05:30:15.250.
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestamp(), 1710109815.25 + 7 * 3600);
  // Local time 05:30:15 is 19815 s into the day: 1710135015.25 - 19815 = 1710115200.25. Only whole
  // seconds are taken off, so the .25 remains.
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentDayUnixTimestamp(), 1710115200.25);  // local midnight, fraction kept
  // The arguments are weeks, days, hours, minutes and seconds: 1 week and 2 days make the 9 days
  // added here. Negative amounts, as in the next check, go back in time.
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 2, 3, 4, 5),
                   1710135015.25 + 9 * 86400 + 3 * 3600 + 4 * 60 + 5);
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(0, -1, 0, 0, -15),
                   1710135015.25 - 86400 - 15);

  // West of UTC the local day is still 10 March: 2024-03-10 19:00:15.250.
  clock_->setOffset(-(hours(3) + minutes(30)));
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestamp(), 1710109815.25 - 12600);
  // The offset of -3:30 takes off 12600 s and moves the local date back to the 10th, so this day
  // starts exactly 86400 s before the one above.
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentDayUnixTimestamp(), 1710028800.25);
}

TEST_F(FrozenClockTest, ReadingsDifferByElapsedTimeUnlessTheZoneChanges) {
  const double first = TimeUtils::GetCurrentUnixTimestamp();
  clock_->advance(seconds(90));
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestamp() - first, 90);
  clock_->setOffset(hours(8));  // a zone change moves the local clock by the difference
  // Only 90 s have passed, yet the difference is 3690 s: the offset went from 7 to 8 hours. A
  // difference between two such timestamps is elapsed time only while the zone stays the same.
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestamp() - first, 90 + 3600);
}

TEST_F(FrozenClockTest, NowGivesTheLocalCalendarFields) {
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now.Year(), 2024);
  EXPECT_EQ(now.Month(), 3);
  EXPECT_EQ(now.Day(), 11);
  EXPECT_EQ(now.Hour(), 5);
  EXPECT_EQ(now.Minute(), 30);
  EXPECT_EQ(now.Second(), 15);
  EXPECT_EQ(now.Millisecond(), 250);
  // The text puts the month first and leaves out the 250 ms.
  EXPECT_EQ(now.ToString(), "03/11/2024 05:30:15");

  const DateTime utc = DateTime::UtcNow();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.Day(), 10);
  EXPECT_EQ(utc.Hour(), 22);
}

TEST_F(FrozenClockTest, CountDownShowsMinutesUntilAnHourIsLeftAndDropsWholeDays) {
  // The clock is frozen, so the time ToCountDown reads for itself equals this one and the
  // remaining spans are exact.
  const DateTime now = DateTime::Now();
  // Fractions are cut off, not rounded: 90.5 s shows as 01:30.
  EXPECT_EQ(DateTimeConverter::ToCountDown(now.AddSeconds(90.5)), "01:30");
  EXPECT_EQ(DateTimeConverter::ToCountDown(now + TimeSpan(0, 2, 3, 4)), "02:03:04");
  // One day and five minutes shows as 05:00. The day is dropped, and as no hours remain the short
  // form is used.
  EXPECT_EQ(DateTimeConverter::ToCountDown(now + TimeSpan(1, 0, 5, 0)), "05:00");
  // Half a second left still gives "00:00"; the empty text means that the moment has come or
  // passed.
  EXPECT_EQ(DateTimeConverter::ToCountDown(now.AddSeconds(0.5)), "00:00");
  EXPECT_EQ(DateTimeConverter::ToCountDown(now), "");
  EXPECT_EQ(DateTimeConverter::ToCountDown(now.AddSeconds(-30)), "");
}

TEST(TimeUtilsTest, ConvertsBetweenDateTimesAndTimestamps) {
  EXPECT_DOUBLE_EQ(TimeUtils::GetUnixTimestampFromDateTime(DateTime(1970, 1, 2)), 86400);
  EXPECT_DOUBLE_EQ(TimeUtils::GetUnixTimestampFromDateTime(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)),
                   86400);
  // The Kind does not shift the result: the fields count as they stand, so one hour before 1970 is
  // -3600 even when marked Local.
  EXPECT_DOUBLE_EQ(
      TimeUtils::GetUnixTimestampFromDateTime(DateTime(1969, 12, 31, 23, 0, 0, DateTimeKind::Local)), -3600);

  const DateTime back = TimeUtils::GetDateTimeFromUnixTime(1710135015.25);
  EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(back.ToString(), "03/11/2024 05:30:15");
  EXPECT_EQ(back.Millisecond(), 250);
  EXPECT_DOUBLE_EQ(TimeUtils::GetUnixTimestampFromDateTime(back), 1710135015.25);

  // -1e12 s lies more than 31,000 years before 1970, far below year 1. NaN needs its own check
  // because it compares false with both limits and could slip through a plain range test.
  EXPECT_THROW(TimeUtils::GetDateTimeFromUnixTime(-1e12), std::out_of_range);
  EXPECT_THROW(TimeUtils::GetDateTimeFromUnixTime(1e300), std::out_of_range);
  EXPECT_THROW(TimeUtils::GetDateTimeFromUnixTime(std::nan("")), std::out_of_range);
}

TEST(DateTimeTest, CalendarFieldsRoundTripAcrossLeapDaysAndTheRangeEnds) {
  // Covers both ends of the range, a century year that is a leap year (2000) and the day after
  // February in one that is not (2100).
  struct Case {
    int year, month, day;
  } cases[] = {{1, 1, 1}, {1970, 1, 1}, {2000, 2, 29}, {2024, 12, 31}, {2100, 3, 1}, {9999, 12, 31}};
  for (const auto& c : cases) {
    const DateTime date(c.year, c.month, c.day, 23, 59, 58);
    EXPECT_EQ(date.Year(), c.year);
    EXPECT_EQ(date.Month(), c.month);
    EXPECT_EQ(date.Day(), c.day);
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ(date.Second(), 58);
  }
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), engine::kTicksAt1970);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  // Hours run from 0 to 23; 24 is refused and not carried into the next day.
  EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
  // A default DateTime is the smallest value, so a single second less already leaves the range.
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
}

}  // namespace
}  // namespace gunsim
