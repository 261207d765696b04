// The ads stand-in's text commands, as the scenario runner uses them.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "sdk/ads/ads_config.h"
#include "sdk/ads/simulated_mobile_ads.h"
#include "sdk/common/command.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

constexpr const char* kRewardId = "ca-app-pub-3940256099942544/5224354917";

class AdsCommandTest : public ::testing::Test {
 protected:
  // For lines that must succeed. A failed ASSERT leaves this helper but not the test that called
  // it, so the test goes on and may report follow-up failures.
  void run(const std::string& line) {
    auto result = ads->command(line);
    ASSERT_TRUE(result.ok) << line << ": " << result.message;
  }
  // Returns the message without looking at ok, so for a refused line this is the reason for
  // refusal.
  std::string answer(const std::string& line) { return ads->command(line).message; }

  sdk_test::TestEnv t;
  std::shared_ptr<SimulatedMobileAds> ads = SimulatedMobileAds::create(Mode::Stepped, t.env());
  sdk_test::Seen seen;
};

TEST(CommandWords, SplitKeepsQuotedBlanksAndRejectsAnOpenQuote) {
  // In the raw string the backslashes reach the splitter. Quotes may open in the middle of a word
  // and are dropped, so the headline field becomes one word with both blanks kept, and a backslash
  // before a quote makes it a literal quote.
  auto words = splitCommandWords(R"(native u headline="Two  words" body="say \"hi\"" rating=nan)");
  ASSERT_TRUE(words);
  EXPECT_EQ(*words, (std::vector<std::string>{"native", "u", "headline=Two  words", "body=say \"hi\"",
                                              "rating=nan"}));
  EXPECT_FALSE(splitCommandWords("show u \"opened"));
  // A blank line is a valid empty list, unlike an unclosed quote, which gives no list at all.
  EXPECT_TRUE(splitCommandWords("   ")->empty());
}

TEST_F(AdsCommandTest, LoadAndShowScriptsByText) {
  // The two load lines queue answers for successive loads: the first fails at once, the second
  // fills after 1.5 seconds. The show line ends in hold, which keeps the ad on screen until a
  // close.
  run("nofill ca-app-pub-7/7");
  run("fill ca-app-pub-7/7 1.5");
  run("show ca-app-pub-7/7 opened wait:2 reward:gems:3 hold");
  std::vector<std::string> results;
  std::shared_ptr<RewardedAd> ad;
  for (int i = 0; i < 2; ++i)
    ads->loadRewarded("ca-app-pub-7/7", {}, [&](auto got, auto error) {
      results.push_back(got ? "ad" : "error " + std::to_string(error->code));
      if (got) ad = got;
    });
  // Just the no-fill is due at this time; the fill waits for the clock to move 1.5 seconds.
  run("deliver due");
  EXPECT_EQ(results, std::vector<std::string>{"error 3"});
  t.clock->advance(1.5);
  EXPECT_EQ(answer("deliver due"), "1");
  ASSERT_TRUE(ad);

  ad->opened().subscribe([&] { seen.add("opened"); });
  ad->closed().subscribe([&] { seen.add("closed"); });
  ad->show([&](const Reward& r) { seen.add("reward " + r.type + " " + std::to_string(int(r.amount))); });
  // deliver all does not wait for the clock, so the reward scripted two seconds after opening
  // arrives here too. The hold then leaves the ad on screen with no closed event.
  run("deliver all");
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"opened", "reward gems 3"}));
  EXPECT_EQ(answer("onscreen"), "rewarded ca-app-pub-7/7");
  run("close");
  run("deliver all");
  EXPECT_EQ(seen.items().back(), "closed");
  EXPECT_FALSE(ads->command("close").ok);
  // Closing does not release the ad: it counts as live until destroyed.
  EXPECT_EQ(answer("count rewarded"), "1");
}

TEST_F(AdsCommandTest, EachFormatHasOneNameInConfigurationCommandsAndDescriptions) {
  // Walks the enum's own name table, so a format added there is checked here as well.
  for (const auto& [format, name] : engine::EnumNames<AdFormat>::entries) {
    SCOPED_TRACE(std::string(name));
    const std::string text(name);
    const AdsConfig config = AdsConfig::fromJson({{"formats", {{text, {{"fillRate", 0.25}}}}}});
    EXPECT_EQ(config.behaviourFor(format, "ca-app-pub-9/9").fillRate, 0.25);
    EXPECT_TRUE(ads->command("count " + text).ok);
    std::string upper = text;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(ads->command("count " + upper).ok);
  }
  ads->loadAppOpen("ca-app-pub-9/9", {}, [](auto, auto) {});
  ASSERT_EQ(ads->pending().size(), 1u);
  EXPECT_EQ(ads->pending()[0].description, "appOpen load ca-app-pub-9/9");

  // The spelling the descriptions once used is no name of the format.
  try {
    AdsConfig::fromJson({{"formats", {{"app-open", nlohmann::json::object()}}}});
    // Reached only if fromJson accepts the name; the expected path is the catch below, which also
    // pins the location and the list of names in the message.
    ADD_FAILURE() << "app-open was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(
        std::string(error.what()),
        "SDK configuration: ads.formats.app-open: is not interstitial, rewarded, appOpen, banner or native");
  }
  EXPECT_FALSE(ads->command("count app-open").ok);
}

TEST_F(AdsCommandTest, NativeFieldsDeviceValuesAndTriggersByText) {
  run(R"(native ca-app-pub-7/8 headline="A headline with blanks" rating=nan icon=none images=none,40x60 register=false)");
  auto loader = ads->createNativeLoader("ca-app-pub-7/8");
  std::shared_ptr<NativeAd> got;
  loader->loaded().subscribe([&](std::shared_ptr<NativeAd> ad) { got = ad; });
  loader->load({});
  run("deliver all");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->headline(), "A headline with blanks");
  EXPECT_TRUE(std::isnan(got->starRating()));
  EXPECT_FALSE(got->iconTexture());
  ASSERT_EQ(got->imageTextures().size(), 2u);
  EXPECT_EQ(got->imageTextures()[1]->height(), 60);

  run("scale 0");
  run("safewidth 0");
  EXPECT_EQ(ads->deviceScale(), 0.f);
  EXPECT_EQ(ads->deviceSafeWidthDp(), 0);
  run("orientation landscape");
  EXPECT_TRUE(ads->currentOrientationAnchoredAdaptiveSize(AdSize::kFullWidth).landscape());

  int notices = 0;
  ads->appStateChanged().subscribe([&](AppState) { ++notices; });
  run("background");
  run("foreground");
  // find returning 0 means the text begins with the background notice, so the older of the two is
  // listed first and is what deliver next takes.
  EXPECT_EQ(answer("pending").find("app state Background"), 0u);
  run("deliver next");
  EXPECT_EQ(notices, 1);
  run("deliver all");
  EXPECT_EQ(notices, 2);
}

TEST_F(AdsCommandTest, BadCommandsFailWithAReasonAndChangeNothing) {
  // Covers an empty line, an unknown command, missing arguments, bad numbers, unknown steps and
  // fields, an oversized icon and a click with no ad to take it.
  const std::vector<std::string> bad = {
      "",
      "wobble",
      "fill",
      "fill ca-app-pub-1/1 -2",
      "fill ca-app-pub-1/1 soon",
      "show ca-app-pub-1/1",
      "show ca-app-pub-1/1 opened dance",
      "show ca-app-pub-1/1 paid:lots",
      "native ca-app-pub-1/1 icon=big",
      "native ca-app-pub-1/1 colour=red",
      "native ca-app-pub-1/1 icon=9000x9000",
      "paid ca-app-pub-1/1 5",
      "click ca-app-pub-1/1",
      "init sometimes",
      "orientation sideways",
      "count adverts",
      "strict maybe",
  };
  for (const auto& line : bad) {
    auto result = ads->command(line);
    EXPECT_FALSE(result.ok) << line;
    EXPECT_FALSE(result.message.empty()) << line;
  }
  EXPECT_EQ(ads->pendingCount(), 0u);
  EXPECT_EQ(ads->liveCount(), 0u);
}

TEST_F(AdsCommandTest, InitNeverAndDefaultOutcomes) {
  run("init never");
  bool initialised = false;
  ads->initialize([&](auto&) { initialised = true; });
  run("deliver all");
  EXPECT_FALSE(initialised);

  // Sets the answer for loads that have no script of their own.
  run("default neterror");
  std::optional<LoadAdError> error;
  ads->loadInterstitial(kRewardId, {}, [&](auto, auto e) { error = e; });
  run("deliver all");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kErrorNetwork);
}

}  // namespace
