// The attribution stand-in: revenue reports in their file, and the developer key's setting, which is
// read from outside the source tree and never shows anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "sdk/attribution/simulated_attribution.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

constexpr const char* kKey = "AbCdEfGhIjKlMnOpQrSt12";  // 22 letters and digits, made up for the test

class AttributionTest : public ::testing::Test {
 protected:
  // Clears the variable first because it wins over the key file: a value set on the developer's
  // machine would otherwise decide the result. TearDown clears it again for the tests that follow.
  void SetUp() override { ::unsetenv(kAttributionKeyVariable); }
  void TearDown() override { ::unsetenv(kAttributionKeyVariable); }
  // Replaces the whole file on each call. The temporary stream closes at the end of the statement,
  // so the content is complete before a test reads it.
  void writeKeyFile(const std::string& content) {
    std::ofstream(t.dir.path() / kAttributionKeyFile) << content;
  }

  sdk_test::TestEnv t;
};

TEST_F(AttributionTest, RevenueReportsAreRecordedAndAppendedAsJsonLines) {
  SimulatedAttribution attribution(Mode::Stepped, t.env());
  // Logged before tracking starts, on purpose: the report is still kept and only marked as not
  // tracked.
  attribution.logAdRevenue("admob", MediationNetwork::AdMob, "USD", 1.0, {});
  attribution.startAdRevenueTracking();
  // The .0 forces floating-point division; 2'500'000 / 1'000'000.0 is 2.5, which binary holds
  // exactly, so the file's value can be compared with plain equality.
  attribution.logAdRevenue("admob", MediationNetwork::AdMob, "EUR", 2'500'000 / 1'000'000.0,
                           {{"slot", "inter"}});
  auto reports = attribution.reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[0].trackingStarted);
  EXPECT_TRUE(reports[1].trackingStarted);
  EXPECT_DOUBLE_EQ(reports[1].revenue, 2.5);
  auto lines = attribution.revenueFile().read();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["monetizationNetwork"], "admob");
  // The network is written as its number, so renumbering the enum would change the file's format.
  EXPECT_EQ(lines[1]["mediationNetwork"], 1);
  EXPECT_EQ(lines[1]["currency"], "EUR");
  EXPECT_EQ(lines[1]["revenue"].get<double>(), 2.5);
  EXPECT_EQ(lines[1]["additionalParameters"]["slot"], "inter");
  EXPECT_EQ(attribution.callLog().named("Attribution.logAdRevenue")[1].args[3], "2.5");
  EXPECT_EQ(attribution.trackingStarts(), 1);
}

TEST_F(AttributionTest, TheKeyComesFromTheEnvironmentFirstThenTheDataDirectory) {
  EXPECT_FALSE(readDeveloperKey(t.dir.path()).present());
  writeKeyFile(std::string("{\"developerKey\": \"") + kKey + "\"}");
  auto fromFile = readDeveloperKey(t.dir.path());
  EXPECT_EQ(fromFile.source, DeveloperKeySetting::Source::DataFile);
  EXPECT_EQ(fromFile.key, kKey);
  ::setenv(kAttributionKeyVariable, "ZYXWVUTSRQPONMLKJIHG98", 1);
  // The key file from above is still there, which shows that the variable is preferred and not
  // merely used when the file is absent.
  auto fromEnvironment = readDeveloperKey(t.dir.path());
  EXPECT_EQ(fromEnvironment.source, DeveloperKeySetting::Source::Environment);
  EXPECT_EQ(fromEnvironment.key, "ZYXWVUTSRQPONMLKJIHG98");
}

TEST_F(AttributionTest, AMalformedKeyCountsAsNoneAndItsProblemNeverQuotesIt) {
  // Too short, 23 characters, a hyphen in an otherwise well-sized key, and empty.
  const std::vector<std::string> bad = {"short", "AbCdEfGhIjKlMnOpQrSt12X", "AbCdEfGhIjKl-nOpQrSt12", ""};
  for (const auto& key : bad) {
    writeKeyFile("{\"developerKey\": \"" + key + "\"}");
    auto setting = readDeveloperKey(t.dir.path());
    EXPECT_FALSE(setting.present()) << key;
    // Searching for an empty string succeeds at position 0, so the check would fail for the empty
    // key.
    if (!key.empty()) {
      EXPECT_EQ(setting.problem.find(key), std::string::npos) << key;
    }
  }
  writeKeyFile("not json");
  EXPECT_FALSE(readDeveloperKey(t.dir.path()).present());
  ::setenv(kAttributionKeyVariable, "bad key value", 1);
  // Neither source holds a usable key now, as the file still says "not json".
  auto setting = readDeveloperKey(t.dir.path());
  EXPECT_FALSE(setting.present());
  EXPECT_EQ(setting.problem.find("bad key value"), std::string::npos);
}

TEST_F(AttributionTest, TheKeyIsNeverLoggedRecordedOrWritten) {
  engine::setLogPrinting(false);
  engine::LogCapture log;
  ::setenv(kAttributionKeyVariable, kKey, 1);
  {
    SimulatedAttribution attribution(Mode::Live, t.env());
    EXPECT_TRUE(attribution.developerKeySet());
    attribution.startAdRevenueTracking();
    attribution.logAdRevenue("admob", MediationNetwork::AdMob, "USD", 0.01, {});
    EXPECT_EQ(attribution.command("key").message, "set");
    for (auto& record : attribution.callLog().all()) {
      EXPECT_EQ(record.text().find(kKey), std::string::npos);
    }
  }
  for (auto& line : log.lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos);
  for (auto& entry : std::filesystem::recursive_directory_iterator(t.dir.path())) {
    std::ifstream in(entry.path());
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find(kKey), std::string::npos) << entry.path();
  }
}

}  // namespace
