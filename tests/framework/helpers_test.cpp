// Time, distance and rank texts, cached waits, enum parsing, random picks and ActionWrapper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "framework/helpers/helpers.h"
#include "framework/helpers/number_format.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

// Checks the text, parsing, random and routine helpers, mostly with tables of inputs and exact
// expected texts. The formatting and parsing tests run without an application. The HelpersAppTest
// cases use the application fixture, whose Advance and Step move time and frames forward for the
// routines that Host runs.
enum class Weather { Sunny, Rainy, HeavySnow };

}  // namespace
}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::Weather> {
  // HeavySnow has a capital inside the word, which lets the parsing test show that case is ignored
  // throughout and not just at the first letter.
  static constexpr std::pair<gunsim::Weather, std::string_view> entries[] = {
      {gunsim::Weather::Sunny, "Sunny"},
      {gunsim::Weather::Rainy, "Rainy"},
      {gunsim::Weather::HeavySnow, "HeavySnow"}};
};

namespace gunsim {
namespace {

TEST(HelpersTextTest, SecondsPrintMinutesSecondsAndHundredths) {
  // 65.5 seconds is one minute and 5.50 seconds. Infinity is capped at the largest 32-bit count of
  // hundredths: 357913 minutes and 56.47 seconds make 21474836.47 seconds, or 2147483647
  // hundredths.
  struct Case {
    float elapsed;
    const char* full;
    const char* ui;
  } cases[] = {
      {65.5f, "01:05.50", "01:05"},
      {0, "00:00.00", "00:00"},
      {59.999f, "00:59.99", "00:59"},  // cut, never rounded up
      {6000, "100:00.00", "100:00"},   // three-digit minutes
      {-0.5f, "00:00.00", "00:00"},    // negative time counts as none
      {-125, "00:00.00", "00:00"},
      {std::nanf(""), "00:00.00", "00:00"},
      {std::numeric_limits<float>::infinity(), "357913:56.47", "357913:56"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Helpers::FormatSeconds(c.elapsed), c.full) << c.elapsed;
    EXPECT_EQ(Helpers::FormatSecondsUI(c.elapsed), c.ui) << c.elapsed;
  }
}

TEST(HelpersTextTest, TimeSpansPrintWholeHoursOrTheHourPart) {
  // One day, 2 hours, 3 minutes and 4 seconds. The first format folds days into hours, 24 + 2 =
  // 26, while the second drops the day and keeps 02.
  const TimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(Helpers::FormatTimeSpanToHour(span), "26:03:04");
  EXPECT_EQ(Helpers::FormatTimeSpanToMinute(span), "02:03:04");
  EXPECT_EQ(Helpers::FormatTimeSpanToHour(TimeSpan(4, 0, 0, 0)), "96:00:00");
  EXPECT_EQ(Helpers::FormatTimeSpanToMinute(TimeSpan(4, 0, 0, 0)), "00:00:00");
  EXPECT_EQ(Helpers::FormatTimeSpanToHour(TimeSpan(0, 0, 0, 59, 999)), "00:00:59");
  EXPECT_EQ(Helpers::FormatTimeSpanToHour(-span), "00:00:00");
  EXPECT_EQ(Helpers::FormatTimeSpanToMinute(-span), "00:00:00");
}

TEST(HelpersTextTest, DistanceHasTwoDecimalsRoundedHalfAwayFromZero) {
  // The floats nearest 1.005 and 2.675 lie slightly below those decimals, yet the expected texts
  // round up, so rounding the exact binary value would fail here. The two-digit minimum does not
  // count the sign, and a value that rounds to zero loses its minus.
  struct Case {
    float distance;
    const char* text;
  } cases[] = {
      {5, "05.00km"},      {123.456f, "123.46km"}, {1.005f, "01.01km"},
      {2.675f, "02.68km"}, {0.004f, "00.00km"},    {9.999f, "10.00km"},
      {-1.5f, "-01.50km"}, {-0.001f, "00.00km"},   {1234567.f, "1234567.00km"},
  };
  for (const auto& c : cases) EXPECT_EQ(Helpers::FormatDistance(c.distance), c.text) << c.distance;
}

TEST(HelpersTextTest, RanksAndDigits) {
  // Only exactly 1, 2 and 3 have their own suffix; 21 gets TH, so the last digit must not be used
  // to choose.
  const std::pair<int, const char*> ranks[] = {{1, "ST"}, {2, "ND"},  {3, "RD"},  {0, "TH"},
                                               {4, "TH"}, {11, "TH"}, {21, "TH"}, {-1, "TH"}};
  for (const auto& [rank, text] : ranks) EXPECT_EQ(Helpers::FormatRank(rank), text) << rank;
  EXPECT_EQ(Helpers::ToInt('0'), 0);
  EXPECT_EQ(Helpers::ToInt('7'), 7);
  // Plain character arithmetic: 'A' is 65 and '0' is 48, which leaves 17. Callers must pass a
  // digit.
  EXPECT_EQ(Helpers::ToInt('A'), 17);  // unchecked
}

TEST(NumberFormatTest, FixedTextsNeverUseTheOsLocale) {
  EXPECT_EQ(FormatFixed(57.25, 2, 1, ','), "57,25");
  EXPECT_EQ(FormatFixed(100, 2, 1, ','), "100,00");
  EXPECT_EQ(FormatFixed(5.125, 2), "5.13");
  EXPECT_EQ(FormatFixed(9.995, 2), "10.00");
  EXPECT_EQ(FormatFixed(0.5, 0), "1");
  EXPECT_EQ(FormatFixed(1e-9, 2), "0.00");
  EXPECT_EQ(FormatFixed(std::nan(""), 2), "NaN");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
  EXPECT_EQ(FormatInteger(-5, 2), "-05");
  // The smallest long long has no positive counterpart in its type, so printing it by negating
  // first would overflow.
  EXPECT_EQ(FormatInteger(std::numeric_limits<long long>::min(), 2), "-9223372036854775808");
}

TEST(HelpersParseTest, EnumNamesMatchIgnoringCaseAndNothingElse) {
  EXPECT_EQ(Helpers::ParseEnum<Weather>("Rainy"), Weather::Rainy);
  EXPECT_EQ(Helpers::ParseEnum<Weather>("heavysnow"), Weather::HeavySnow);
  EXPECT_EQ(Helpers::ParseEnum<Weather>("SUNNY"), Weather::Sunny);
  // "1" is refused although it is Rainy's underlying value, spaces are not trimmed, and part of a
  // name is not enough.
  for (const char* bad : {"1", " Sunny", "Sunny ", "", "Snow"}) {
    // A try block is used instead of EXPECT_THROW so that the message can be compared too.
    // ADD_FAILURE catches the case where nothing is thrown.
    try {
      Helpers::ParseEnum<Weather>(bad);
      ADD_FAILURE() << "parsed '" << bad << "'";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), std::string("Requested value '") + bad + "' was not found.");
    }
  }
}

class HelpersAppTest : public testing_support::AppFixture {};

TEST_F(HelpersAppTest, PicksAreRandomOrdersOfTheSource) {
  const std::vector<int> source{1, 2, 3};
  const auto picked = Helpers::PickRandom(source, 10);
  // Must be fatal: is_permutation below gets no end for the source and reads as many elements from
  // it as were picked.
  ASSERT_EQ(picked.size(), 3u);
  EXPECT_TRUE(std::is_permutation(picked.begin(), picked.end(), source.begin()));
  EXPECT_EQ(Helpers::PickRandom(source, 2).size(), 2u);
  EXPECT_TRUE(Helpers::PickRandom(source, 0).empty());
  EXPECT_TRUE(Helpers::PickRandom(source, -3).empty());
  EXPECT_THROW(Helpers::PickRandom(std::vector<int>{}), std::invalid_argument);
  EXPECT_EQ(Helpers::PickRandom(std::vector<std::string>{"only"}), "only");

  // Over many shuffles every element shows up first: the order really is random.
  std::vector<int> firsts(3, 0);
  // The elements are 1 to 3, so subtracting 1 gives the index. Each should lead about 100 times in
  // 300, with a standard deviation near 8, which puts the limit of 50 about six deviations away.
  for (int i = 0; i < 300; ++i) ++firsts[Helpers::Shuffle(source).front() - 1];
  for (int count : firsts) EXPECT_GT(count, 50);
}

TEST_F(HelpersAppTest, WaitsAreCachedPerExactDuration) {
  EXPECT_EQ(&Helpers::GetWait(0.5f), &Helpers::GetWait(0.5f));
  EXPECT_NE(&Helpers::GetWait(0.5f), &Helpers::GetWait(0.25f));
  EXPECT_EQ(Helpers::GetWait(0.25f).seconds, 0.25);
  EXPECT_EQ(&Helpers::GetWait(0.f), &Helpers::GetWait(-0.f));
  // NaN is not equal to itself, so a cache that relied on plain float equality would add a new
  // entry at each call.
  EXPECT_EQ(&Helpers::GetWait(std::nanf("")), &Helpers::GetWait(std::nanf("")));
}

class Host : public engine::Component {};

// Each routine waits once; the test starts two of them on the same cached object. The counter is a
// raw pointer and must outlive the routine.
engine::Routine WaitTwiceOnOneWait(int* resumed) {
  co_await Helpers::GetWait(0.5f);
  ++*resumed;
}

TEST_F(HelpersAppTest, OneCachedWaitServesRoutinesAtOnce) {
  auto* host = engine::createObject("Host")->addComponent<Host>();
  int resumed = 0;
  host->startRoutine(WaitTwiceOnOneWait(&resumed));
  host->startRoutine(WaitTwiceOnOneWait(&resumed));
  Advance(0.4);
  EXPECT_EQ(resumed, 0);
  // 0.6 seconds have now passed, beyond the 0.5 wait. Both routines resume, so the shared object
  // must not hold one routine's progress in a way that disturbs the other.
  Advance(0.2);
  EXPECT_EQ(resumed, 2);
}

TEST_F(HelpersAppTest, ActionWrapperRunsTheActionAtOnceAndEndsAfterAFrame) {
  auto* host = engine::createObject("Host")->addComponent<Host>();
  int runs = 0;
  engine::RoutineHandle handle = host->startRoutine(Helpers::ActionWrapper([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(handle.isRunning());
  Step();
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(runs, 1);

  // An empty action is allowed and still takes its one frame, so callers see the same timing with
  // or without an action.
  engine::RoutineHandle empty = host->startRoutine(Helpers::ActionWrapper(nullptr));
  EXPECT_TRUE(empty.isRunning());
  Step();
  EXPECT_FALSE(empty.isRunning());
}

}  // namespace
}  // namespace gunsim
