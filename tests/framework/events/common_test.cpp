// The log helpers and the composite formats they write with.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/common.h"
#include "framework/helpers/composite_format.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::Common;

std::string Format(std::string_view format, std::vector<gunsim::FormatArg> args) {
  return gunsim::FormatComposite(format, args);
}

TEST(CompositeFormat, PlaceholdersAlignmentsAndNumberFormats) {
  struct Case {
    std::string format;
    std::vector<gunsim::FormatArg> args;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{
           {"{0} of {1}", {3, "ten"}, "3 of ten"},
           {"{1}{0}{1}", {"a", "b"}, "bab"},
           {"{{literal}} {0}", {7}, "{literal} 7"},
           {"[{0,5}] [{0,-5}]", {42}, "[   42] [42   ]"},
           {"{0:00}:{1:00}.{2:00}", {5, 7, 3}, "05:07.03"},
           {"{0:00.00}km", {3.14159}, "03.14km"},
           {"{0:0.##}", {2.5}, "2.5"},
           {"{0:D3} {0:X4} {0:x}", {255}, "255 00FF ff"},
           {"{0:F1} {0:N2}", {1234567.891}, "1234567.9 1,234,567.89"},
           {"{0} {1} {2}", {true, 1.5, 0.1f}, "True 1.5 0.1"},
       }) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(Format(c.format, c.args), c.text);
  }
}

TEST(CompositeFormat, MalformedFormatsAndMissingArgumentsThrow) {
  for (const char* bad : {"{0", "0}", "{}", "{x}", "{1}", "{0:Q}", "{0,}"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Format(bad, {1}), std::invalid_argument);
  }
  EXPECT_THROW(Format("{0:D2}", {1.5}), std::invalid_argument) << "D takes whole numbers only";
}

class CommonLog : public testing_support::AppFixture {};

TEST_F(CommonLog, LinesWarningsAndAssertions) {
  Common::Log("plain {0}");  // a message, not a format
  Common::Log("formatted {0} and {1}", 1, "two");
  engine::SceneObject* context = engine::createObject("Panel");
  Common::LogWarning("look here", context);
  Common::Warning(true, "never written");
  Common::Warning(false, "written");
  Common::Warning(false, context, "count {0}", 3);
  EXPECT_TRUE(log().contains(engine::LogLevel::Info, "plain {0}"));
  EXPECT_TRUE(log().contains(engine::LogLevel::Info, "formatted 1 and two"));
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "look here (context: Panel)"));
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "written"));
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "count 3 (context: Panel)"));
  EXPECT_FALSE(log().contains("never written"));

  EXPECT_NO_THROW(Common::Assert(true));
  EXPECT_NO_THROW(Common::Assert(true, "fine"));
  try {
    Common::Assert(false, "broken {0}", 9);
    FAIL() << "no error raised";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "broken 9");
  }
  try {
    Common::Assert(false);
    FAIL() << "no error raised";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "");
  }
  EXPECT_THROW(Common::Assert(false, "as written"), std::runtime_error);
}

}  // namespace
