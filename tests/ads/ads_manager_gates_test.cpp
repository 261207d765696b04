// The ads manager's gates: the order in which interstitial and rewarded requests test them, with the
// exact log lines (and none when SystemLogs is off); the remote switches; the load-state gates of the
// banner and the default MREC; the splash and late-start requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ads/ads_manager_fixture.h"

namespace ads_testing {
namespace {

using gunsim::AdsManager;
using gunsim::AdvertisingModules;
using gunsim::RectanglePosition;

// --- interstitial gate order -----------------------------------------------------------------------

enum class InterCase {
  // The first three cases are refused before the pacing clock is read, so their rows expect no log
  // line even with SystemLogs on.
  AdsOff,
  NotActive,
  UseInterOff,
  // Pacing and the game's own condition both end in the "state: False" line. Only the time in the
  // line before it tells the two refusals apart.
  HeldByPacing,
  GameConditionFalse,
  // The initialisation check comes after pacing and the extra conditions: this row still expects
  // the "state: True" line although the request is then refused.
  NotInitialised,
  NoTeaBreakNothingLoaded,
  NoTeaBreakLoaded,
  // With the tea break on, the request goes to the provider without asking whether an interstitial
  // is loaded, so nothing being loaded does not refuse it.
  TeaBreakNothingLoaded
};

// One expected result per case. Each row runs twice, with SystemLogs on and off, and only the log
// expectation changes between the two runs.
struct InterRow {
  InterCase which;
  // Becomes part of the generated test name, so it has to be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // Also decides the expected outcome: a request that stops short of the provider is answered with
  // false, while one that reaches it has no answer yet when the test ends.
  bool reachesProvider;
  bool asksLoaded;                 // the last gate asked the provider whether an interstitial is loaded
  std::vector<std::string> lines;  // "[AdsManager]" lines of the request, with SystemLogs on
};

// Times are local seconds: the fixture starts at 1714564800 + 7200 = 1714572000, interstitials are
// held until 15 s later (1714572015), and this request comes at 10 s. These strings must stay
// above kInterRows, which copies them during static initialisation in order of definition.
const std::string kHeld = "[AdsManager]: Interstitial Time: 1714572015; Time: 1714572010";
// The same hold time with the request made at 16 s, one second after the hold has ended.
const std::string kPassed = "[AdsManager]: Interstitial Time: 1714572015; Time: 1714572016";
const std::string kStateFalse = "[AdsManager]: Extra condition interstitial state: False";
const std::string kStateTrue = "[AdsManager]: Extra condition interstitial state: True";

// Rows follow the order of the gates as far as the log shows it: each later group gets further
// through the lines, then on to the loaded query or the provider.
const std::vector<InterRow> kInterRows = {
    {InterCase::AdsOff, "AdsOff", false, false, {}},
    {InterCase::NotActive, "NotActive", false, false, {}},
    {InterCase::UseInterOff, "UseInterOff", false, false, {}},
    {InterCase::HeldByPacing, "HeldByPacing", false, false, {kHeld, kStateFalse}},
    {InterCase::GameConditionFalse, "GameConditionFalse", false, false, {kPassed, kStateFalse}},
    {InterCase::NotInitialised, "NotInitialised", false, false, {kPassed, kStateTrue}},
    {InterCase::NoTeaBreakNothingLoaded, "NoTeaBreakNothingLoaded", false, true, {kPassed, kStateTrue}},
    {InterCase::NoTeaBreakLoaded, "NoTeaBreakLoaded", true, true, {kPassed, kStateTrue}},
    {InterCase::TeaBreakNothingLoaded, "TeaBreakNothingLoaded", true, false, {kPassed, kStateTrue}},
};

// The parameter pairs a row with the SystemLogs setting; the fixture builds a new manager and
// provider for each pair.
class InterstitialGates : public AdsManagerFixture,
                          public testing::WithParamInterface<std::tuple<InterRow, bool>> {
 protected:
  // Closes the one gate the case is about and leaves the others open, so a refusal can be put down
  // to that gate. The ads are started before any switch is changed.
  void Arrange(InterCase which) {
    if (which == InterCase::NotActive) return;  // Inititalize never ran
    // Inititalize alone makes the module active and starts the pacing hold, but the provider has
    // not yet reported its SDK as started.
    if (which == InterCase::NotInitialised)
      manager->Inititalize();
    else
      StartAds();
    // Every case but HeldByPacing moves past the 15 s hold. Without the 16 s step, the later gates
    // would never be reached.
    MoveClock(which == InterCase::HeldByPacing ? 10 : 16);
    switch (which) {
      case InterCase::AdsOff:
        manager->isForcedAdEnabled = false;
        break;
      case InterCase::UseInterOff:
        firebase->remoteData.UseInter = false;
        break;
      case InterCase::GameConditionFalse:
        // A condition supplied by the game, tested only once pacing has let the request through.
        manager->ExtraInterstitialReadyConditions.Add([] { return false; });
        break;
      case InterCase::NoTeaBreakNothingLoaded:
        // The tea break has to be off for the manager to ask the provider about a loaded
        // interstitial; interstitialLoaded is left untouched here.
        settings->useTeaBrake = false;
        break;
      case InterCase::NoTeaBreakLoaded:
        settings->useTeaBrake = false;
        provider->interstitialLoaded = true;
        break;
      // HeldByPacing, NotInitialised and TeaBreakNothingLoaded are complete after the start and
      // the clock move above; the last relies on the tea break being on by default.
      default:
        break;
    }
  }
};

// Checks each request twice: right after the call for provider calls and log lines, then after one
// Step for the outcome.
TEST_P(InterstitialGates, TestsInOrderAndAnswersRefusalsAtTheNextDrain) {
  const auto& [row, systemLogs] = GetParam();
  settings->SystemLogs = systemLogs;
  Arrange(row.which);
  // Drops the calls and lines left by the start, such as "Init" and the module line, so that the
  // checks below see the request alone.
  provider->calls.clear();
  log().clear();

  std::vector<bool> outcomes;
  manager->ShowInterstitial(Into(outcomes));

  EXPECT_EQ(provider->Called("ShowInterstitial"), row.reachesProvider);
  EXPECT_EQ(provider->Called("IsInterstitialLoaded"), row.asksLoaded);
  // The lines are compared as a whole list, so an extra line or a changed order fails too. With
  // SystemLogs off the same request must write none.
  EXPECT_EQ(AdsLines(), systemLogs ? row.lines : std::vector<std::string>{});
  EXPECT_TRUE(outcomes.empty()) << "an outcome never arrives inside the request";
  Step();
  // A refusal gives exactly one false. For a shown ad the list stays empty, because this test has
  // the provider report no result.
  EXPECT_EQ(outcomes, row.reachesProvider ? std::vector<bool>{} : std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(Rows, InterstitialGates,
                         testing::Combine(testing::ValuesIn(kInterRows), testing::Bool()),
                         [](const auto& info) {
                           // Gives names such as "HeldByPacing_Quiet". The suffix keeps the two
                           // runs of a row apart, as gtest rejects duplicate parameter names.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Logs" : "_Quiet");
                         });

// --- rewarded gate order ---------------------------------------------------------------------------

enum class RewardCase {
  // Turning forced ads off stops interstitials but not rewarded videos, so this case expects the
  // provider to be reached.
  AdsOffStillShows,
  NotActive,
  UseRewardOff,
  NotInitialised,
  NoTeaBreakNothingLoaded,
  NoTeaBreakLoaded,
  // As with interstitials, the tea break skips the loaded query and passes the request straight to
  // the provider.
  TeaBreakNothingLoaded
};

// Holds no log lines, unlike InterRow: a rewarded request writes the same single line for every
// refusal, so the test derives it from reachesProvider.
struct RewardRow {
  RewardCase which;
  const char* name;
  bool reachesProvider;
  bool asksLoaded;
};

// There is no pacing row, because rewarded videos are not held by the interstitial clock.
const std::vector<RewardRow> kRewardRows = {
    {RewardCase::AdsOffStillShows, "AdsOffStillShows", true, false},
    {RewardCase::NotActive, "NotActive", false, false},
    {RewardCase::UseRewardOff, "UseRewardOff", false, false},
    {RewardCase::NotInitialised, "NotInitialised", false, false},
    {RewardCase::NoTeaBreakNothingLoaded, "NoTeaBreakNothingLoaded", false, true},
    {RewardCase::NoTeaBreakLoaded, "NoTeaBreakLoaded", true, true},
    {RewardCase::TeaBreakNothingLoaded, "TeaBreakNothingLoaded", true, false},
};

class RewardedGates : public AdsManagerFixture,
                      public testing::WithParamInterface<std::tuple<RewardRow, bool>> {
 protected:
  // Never moves the clock, so the cases that reach the provider do so while interstitials are
  // still on hold after the start.
  void Arrange(RewardCase which) {
    if (which == RewardCase::NotActive) return;
    if (which == RewardCase::NotInitialised)
      manager->Inititalize();
    else
      StartAds();
    switch (which) {
      case RewardCase::AdsOffStillShows:
        manager->isForcedAdEnabled = false;
        break;
      case RewardCase::UseRewardOff:
        firebase->remoteData.UseReward = false;
        break;
      case RewardCase::NoTeaBreakNothingLoaded:
        settings->useTeaBrake = false;
        break;
      case RewardCase::NoTeaBreakLoaded:
        settings->useTeaBrake = false;
        provider->rewardedLoaded = true;
        break;
      // NotInitialised and TeaBreakNothingLoaded need no further change.
      default:
        break;
    }
  }
};

TEST_P(RewardedGates, TestsInOrderAndAnswersRefusalsAtTheNextDrain) {
  const auto& [row, systemLogs] = GetParam();
  settings->SystemLogs = systemLogs;
  Arrange(row.which);
  provider->calls.clear();
  log().clear();

  std::vector<bool> outcomes;
  manager->ShowRewardBasedVideo(Into(outcomes));

  EXPECT_EQ(provider->Called("ShowRewardedVideo"), row.reachesProvider);
  EXPECT_EQ(provider->Called("IsRewardedVideoLoaded"), row.asksLoaded);
  const std::vector<std::string> refusedLines{"[AdsManager]: Reward received: False"};
  // The refusal line is written inside the request, although the callback itself only gets its
  // false at the next Step. A request passed to the provider writes no line at this point.
  EXPECT_EQ(AdsLines(), systemLogs && !row.reachesProvider ? refusedLines : std::vector<std::string>{});
  EXPECT_TRUE(outcomes.empty());
  Step();
  EXPECT_EQ(outcomes, row.reachesProvider ? std::vector<bool>{} : std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(Rows, RewardedGates,
                         testing::Combine(testing::ValuesIn(kRewardRows), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Logs" : "_Quiet");
                         });

// --- start-up ------------------------------------------------------------------------------------------

using AdsManagerStart = AdsManagerFixture;

// Replaces the fixture's module list with one disabled and one AdMob module to show that only the
// enabled one is started.
TEST_F(AdsManagerStart, InititalizeStartsEveryEnabledModuleWithTheSettings) {
  auto disabled = std::make_shared<TestAdsProvider>(AdvertisingModules::Disable);
  AdsManager::SetAdvertisingModules({disabled, provider});
  // Any non-zero value will do: it lets the check below show that Inititalize sets the step back
  // to 0.
  manager->stepLoadSplash = 3;
  manager->Inititalize();

  EXPECT_EQ(manager->stepLoadSplash, 0);
  EXPECT_TRUE(AdsManager::IsModuleActive(AdvertisingModules::AdMob));
  EXPECT_FALSE(AdsManager::IsModuleActive(AdvertisingModules::Disable));
  // Active and initialised are separate states: Inititalize gives the first, and the second waits
  // until the provider reports its SDK started.
  EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::AdMob));
  EXPECT_EQ(provider->calls, std::vector<std::string>{"Init"});
  // Compares pointers: the provider is handed the manager's own settings object, not an equal
  // copy.
  EXPECT_EQ(provider->initSettings, settings);
  EXPECT_TRUE(disabled->calls.empty());
  EXPECT_EQ(AdsLines(), std::vector<std::string>{"[AdsManager]: Module AdMob trying to initialize!"});
  provider->SetInitialized();
  EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::AdMob));
}

TEST_F(AdsManagerStart, InitModuleOfAnInactiveKeyWarns) {
  manager->InitModule(AdvertisingModules::Disable);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "[AdsManager]: Module Disable is disabled!"));
  settings->SystemLogs = false;
  log().clear();
  // AdMob is installed but inactive at this point, so it takes the same path as the Disable key,
  // which is silent with SystemLogs off.
  manager->InitModule(AdvertisingModules::AdMob);  // not active before Inititalize
  EXPECT_TRUE(AdsLines().empty());
}

TEST_F(AdsManagerStart, WithSystemLogsOffTheStartAndTheBannerConditionsWriteNoLine) {
  settings->SystemLogs = false;
  manager->Inititalize();
  manager->InitModule(AdvertisingModules::Disable);
  provider->SetInitialized();
  gunsim::GameFlowHandle::gameLoaded = true;
  // A condition is needed here because an empty chain writes no line in any case; with one added,
  // the silence comes from SystemLogs.
  AdsManager::ExtraBannerReadyConditions.Add([] { return true; });
  manager->ShowSmallBanner();
  // The exact list also shows that InitModule with the Disable key started nothing.
  EXPECT_EQ(provider->calls, (std::vector<std::string>{"Init", "ShowBanner"}));
  EXPECT_TRUE(AdsLines().empty());
}

TEST_F(AdsManagerStart, RequestsBeforeInititalizeOrWithAnUnknownKeyAreRefused) {
  // Default switches are all on, so the refusals that follow come from the ads not having been
  // started.
  firebase->remoteData = {};
  std::vector<bool> outcomes;
  EXPECT_FALSE(manager->IsInterstitialLoaded());
  manager->RequestInterstitial();
  manager->ShowSmallBanner();
  manager->ShowOpenAds();
  manager->ForceInitAgain();  // nothing to start again before the ads have started
  EXPECT_TRUE(provider->calls.empty());

  StartAds();
  provider->calls.clear();
  // With an interstitial loaded and the hold passed below, the unknown key is the only reason left
  // to refuse.
  provider->interstitialLoaded = true;
  EXPECT_FALSE(manager->IsInterstitialLoaded(AdvertisingModules::Disable));
  manager->RequestInterstitial(AdvertisingModules::Disable);
  MoveClock(16);
  manager->ShowInterstitial(AdvertisingModules::Disable, Into(outcomes));
  // The provider records loaded queries as well, so an empty list means the unknown key was turned
  // away before the provider was asked anything.
  EXPECT_TRUE(provider->calls.empty());
  Step();
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  // The counterpart with a known key: the same provider state now answers true.
  EXPECT_TRUE(manager->IsInterstitialLoaded(AdvertisingModules::AdMob));
}

TEST_F(AdsManagerStart, ForceInitAgainOnlyWhileActiveAndNotInitialised) {
  manager->Inititalize();
  manager->ForceInitAgain();
  EXPECT_EQ(provider->Count("ForceInitAgain"), 1);
  provider->SetInitialized();
  manager->ForceInitAgain();
  // Still 1: once the module is initialised, a second call is not passed on.
  EXPECT_EQ(provider->Count("ForceInitAgain"), 1);
}

// --- remote switches -------------------------------------------------------------------------------

using RemoteSwitches = AdsManagerFixture;

TEST_F(RemoteSwitches, AreReadAfreshAtEveryUseAndAllFalseWithoutTheAnalyticsHandle) {
  StartAds();
  manager->RequestInterstitial();
  firebase->remoteData.UseInter = false;
  manager->RequestInterstitial();
  firebase->remoteData.UseInter = true;
  manager->RequestInterstitial();
  // Three requests with the switch on, off and on again: the middle one is dropped, and the third
  // passes without a restart, so the value is not cached.
  EXPECT_EQ(provider->Count("RequestInterstitial"), 2);

  EXPECT_TRUE(AdsManager::UseInter() && AdsManager::UseReward() && AdsManager::UseOpenAds() &&
              AdsManager::UseSmallBanner() && AdsManager::UseMrecBanner() && AdsManager::UseNative());
  // From here on firebase points to a destroyed component and must not be used again in this test.
  engine::destroy(&firebase->object());
  Step();
  EXPECT_FALSE(AdsManager::UseInter() || AdsManager::UseReward() || AdsManager::UseOpenAds() ||
               AdsManager::UseSmallBanner() || AdsManager::UseMrecBanner() || AdsManager::UseNative());

  provider->calls.clear();
  // An open ad is ready and the game has loaded, so the missing switches alone account for the
  // refusals below.
  provider->openAdsReady = true;
  gunsim::GameFlowHandle::gameLoaded = true;
  manager->RequestInterstitial();
  manager->RequestRewardBasedVideo();
  manager->RequestMrectDefaultAds();
  manager->RequestNativeAds(nullptr);
  manager->ShowOpenAds();
  manager->ShowInterSplash();
  manager->ShowMrectSplash();
  // The explicit hide obeys the switch and makes no call, whereas ShowSmallBanner further down
  // does reach the provider with HideBanner when its switch is off.
  manager->HideSmallBanner();
  EXPECT_FALSE(manager->IsOpenAdsReady());
  EXPECT_FALSE(manager->GetAdmobMrectKeyID(gunsim::MrectType::collab_home).has_value());
  EXPECT_TRUE(provider->calls.empty());
  // Shows gated by a switch fall back to hiding.
  manager->ShowSmallBanner();
  manager->ShowMrectDefault(RectanglePosition::None, {});
  EXPECT_EQ(provider->calls, (std::vector<std::string>{"HideBanner", "HideMrecDefault"}));
}

TEST_F(RemoteSwitches, EachSwitchGatesItsOwnFormatOnly) {
  StartAds();
  gunsim::GameFlowHandle::gameLoaded = true;
  provider->openAdsReady = true;
  // Sends one request per format in a fixed order and returns a copy of the calls, so each round
  // can be compared as a whole list.
  auto requestAll = [&] {
    provider->calls.clear();
    manager->RequestInterstitial();
    manager->RequestRewardBasedVideo();
    (void)manager->IsOpenAdsReady();
    manager->ShowOpenAds();
    manager->ShowSmallBanner();
    manager->RequestMrectDefaultAds();
    manager->RequestNativeAds(nullptr);
    return provider->calls;
  };
  // Six entries for seven calls: the IsOpenAdsReady query leaves none.
  const std::vector<std::string> all{"RequestInterstitial", "RequestRewardedVideo",   "ShowOpenAds",
                                     "ShowBanner",          "RequestMrectDefaultAds", "RequestNativeAds"};
  EXPECT_EQ(requestAll(), all);
  struct Row {
    // A pointer to member, so one loop can turn off a different switch for each row. Five formats
    // simply drop out of the list, while the small banner leaves HideBanner in place of
    // ShowBanner.
    bool gunsim::FirebaseRemoteData::*field;
    std::vector<std::string> expected;
  };
  const std::vector<Row> rows = {
      {&gunsim::FirebaseRemoteData::UseInter,
       {"RequestRewardedVideo", "ShowOpenAds", "ShowBanner", "RequestMrectDefaultAds", "RequestNativeAds"}},
      {&gunsim::FirebaseRemoteData::UseReward,
       {"RequestInterstitial", "ShowOpenAds", "ShowBanner", "RequestMrectDefaultAds", "RequestNativeAds"}},
      {&gunsim::FirebaseRemoteData::UseOpenAds,
       {"RequestInterstitial", "RequestRewardedVideo", "ShowBanner", "RequestMrectDefaultAds",
        "RequestNativeAds"}},
      {&gunsim::FirebaseRemoteData::UseSmallBanner,
       {"RequestInterstitial", "RequestRewardedVideo", "ShowOpenAds", "HideBanner", "RequestMrectDefaultAds",
        "RequestNativeAds"}},
      {&gunsim::FirebaseRemoteData::UseMrecBanner,
       {"RequestInterstitial", "RequestRewardedVideo", "ShowOpenAds", "ShowBanner", "RequestNativeAds"}},
      {&gunsim::FirebaseRemoteData::UseNative,
       {"RequestInterstitial", "RequestRewardedVideo", "ShowOpenAds", "ShowBanner",
        "RequestMrectDefaultAds"}},
  };
  for (const Row& row : rows) {
    // Turns every switch back on first; otherwise the switches of earlier rows would stay off and
    // the lists would shrink from row to row.
    firebase->remoteData = {};
    // Member access binds tighter than .*, so this reads as (firebase->remoteData).*(row.field).
    firebase->remoteData.*row.field = false;
    EXPECT_EQ(requestAll(), row.expected);
  }
}

// --- load-state gates, extra conditions and splash requests ------------------------------------------

using DisplayGates = AdsManagerFixture;

// Follows one manager through three states: game not loaded (hide), loaded without conditions
// (show), and loaded with a false condition (neither).
TEST_F(DisplayGates, SmallBannerHidesUntilTheGameHasLoadedThenAsksItsExtraConditions) {
  StartAds();
  manager->ShowSmallBanner();
  EXPECT_EQ(provider->calls.back(), "HideBanner");
  gunsim::GameFlowHandle::gameLoaded = true;
  log().clear();
  manager->ShowSmallBanner();
  EXPECT_EQ(provider->calls.back(), "ShowBanner");
  EXPECT_TRUE(AdsLines().empty()) << "an empty condition chain is ready without a line";

  int asked = 0;
  AdsManager::ExtraBannerReadyConditions.Add([&] {
    ++asked;
    return false;
  });
  // Would answer true, but must not be asked: the count of 1 below depends on the false target
  // being added first.
  AdsManager::ExtraBannerReadyConditions.Add([&] {
    ++asked;
    return true;
  });
  provider->calls.clear();
  manager->ShowSmallBanner();
  EXPECT_TRUE(provider->calls.empty()) << "a false condition shows nothing and hides nothing";
  EXPECT_EQ(asked, 1) << "the first false target ends the walk";
  EXPECT_EQ(AdsLines(), std::vector<std::string>{"[AdsManager]: Extra condition banner state: False"});

  manager->isForcedAdEnabled = false;
  manager->ShowSmallBanner();
  EXPECT_TRUE(provider->calls.empty());
  manager->HideSmallBanner();  // hiding has no ads-on gate
  EXPECT_EQ(provider->calls, std::vector<std::string>{"HideBanner"});
}

TEST_F(DisplayGates, DefaultMrecShowsWithItsPlacementOnceTheGameHasLoaded) {
  // The provider does not report its SDK started until later, which shows that the default MREC is
  // placed on a module that is active but not yet initialised.
  manager->Inititalize();
  manager->ShowMrectDefault(RectanglePosition::Top, {3, -4});
  gunsim::GameFlowHandle::gameLoaded = true;
  manager->ShowMrectDefault(RectanglePosition::Top, {3, -4});
  manager->HideMrectDefault();  // needs the module initialised
  // The one HideMrecDefault comes from the first show, made before the game had loaded. The
  // explicit hide adds nothing, since the module is not initialised yet.
  EXPECT_EQ(provider->calls,
            (std::vector<std::string>{"Init", "HideMrecDefault", "ShowMrecDefault(Top,3,-4)"}));
  provider->SetInitialized();
  manager->HideMrectDefault();
  manager->RequestMrectDefaultAds();
  EXPECT_EQ(provider->calls.back(), "RequestMrectDefaultAds");
}

TEST_F(DisplayGates, SplashAdsAreNotPacedButFollowTheirOwnGates) {
  StartAds();  // the pacing clock holds interstitials for the next 15 s
  provider->interSplashLoaded = true;
  provider->openSplashLoaded = true;
  EXPECT_TRUE(manager->IsInterSplashReady());
  EXPECT_TRUE(manager->IsOpenAdSplashReady());
  manager->ShowInterSplash();
  manager->ShowOpenAdSplash();  // useOpenAdSplash is off by default
  // The last call is still the splash interstitial, so ShowOpenAdSplash passed nothing on although
  // an open splash ad was loaded.
  EXPECT_EQ(provider->calls.back(), "ShowInterSplash");
  gunsim::AdMobData data;
  data.useOpenAdSplash = true;
  auto withOpenSplash = std::make_shared<gunsim::AdsSetting>(data);
  // Settings swapped after the start take effect at the next request, with no new Inititalize.
  manager->SetAdsSetting(withOpenSplash);
  manager->ShowOpenAdSplash(AdvertisingModules::Disable);  // the key is not consulted
  EXPECT_EQ(provider->calls.back(), "ShowOpenAdSplash");
  // The splash interstitial has no switch of its own and follows UseInter, though it ignores the
  // pacing hold.
  firebase->remoteData.UseInter = false;
  provider->calls.clear();
  manager->ShowInterSplash();
  EXPECT_TRUE(provider->calls.empty());
  EXPECT_TRUE(manager->IsInterSplashReady()) << "the readiness query has no switch gate";
}

TEST_F(DisplayGates, MrecKeyIdsNeedTheSwitchAndAnInitialisedModule) {
  manager->Inititalize();
  EXPECT_FALSE(manager->GetAdmobMrectKeyID(gunsim::MrectType::collab_game).has_value());
  // The switch is on throughout; reporting the SDK started is the only change between the empty
  // answer and the list.
  provider->SetInitialized();
  EXPECT_EQ(manager->GetAdmobMrectKeyID(gunsim::MrectType::collab_game),
            std::vector<std::string>{gunsim::AdMobData::banner_id_android});
}

TEST_F(DisplayGates, PaidEventsAndTheInterstitialLoadedHookReachTheirTargets) {
  sdk::AdValue value;
  // Micros are millionths of a currency unit, so this stands for 2.5 units; it must reach the
  // provider unscaled.
  value.valueMicros = 2'500'000;
  manager->OnAdPaid(value);
  EXPECT_TRUE(provider->paid.empty()) << "no active module before Inititalize";
  StartAds();
  manager->OnAdPaid(value);
  ASSERT_EQ(provider->paid.size(), 1u);
  EXPECT_EQ(provider->paid[0].valueMicros, 2'500'000);

  int loaded = 0;
  manager->_OnInterLoaded.Add([&] { ++loaded; });
  manager->_ExcuteInterLoadedCallBack();
  // The loaded hook is deferred: its targets run at the next Step, not inside the call.
  EXPECT_EQ(loaded, 0);
  Step();
  EXPECT_EQ(loaded, 1);
  int complete = 0;
  manager->_OnInterShowComplete.Add([&] { ++complete; });
  manager->_ExcuteInterShowCompleteCallBack();
  // The show-complete hook, by contrast, runs its targets before the call returns, so no Step is
  // needed. Code that relies on either timing breaks if the two are made alike.
  EXPECT_EQ(complete, 1);
}

}  // namespace
}  // namespace ads_testing
