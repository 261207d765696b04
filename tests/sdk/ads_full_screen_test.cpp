// The ads stand-in in stepped mode: loads (threads, unit ids, scripted order, latency), readiness,
// show scripts, closing by hand, destruction, the app-state notice and the executor.
#include <gtest/gtest.h>

#include <cmath>

#include "sdk/ads/simulated_mobile_ads.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

constexpr const char* kInterId = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kRewardId = "ca-app-pub-3940256099942544/5224354917";
constexpr const char* kOpenId = "ca-app-pub-3940256099942544/3419835294";

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override { ads = SimulatedMobileAds::create(Mode::Stepped, t.env(), config); }

  // Loads and delivers; the ad, or null with the error recorded in lastError.
  template <class Ad>
  std::shared_ptr<Ad> load(const std::string& unit) {
    // done writes to this local through a reference, so it has to run before the function returns;
    // deliverAll below sees to that. With a never outcome done is not run: the result is null and
    // lastError keeps the value of the previous load.
    std::shared_ptr<Ad> result;
    auto done = [&](std::shared_ptr<Ad> ad, std::optional<LoadAdError> error) {
      result = ad;
      lastError = error;
    };
    // Picks the load call from the ad type at compile time; types other than the first two go to
    // the app-open call.
    if constexpr (std::is_same_v<Ad, InterstitialAd>)
      ads->loadInterstitial(unit, {}, done);
    else if constexpr (std::is_same_v<Ad, RewardedAd>)
      ads->loadRewarded(unit, {}, done);
    else
      ads->loadAppOpen(unit, {}, done);
    // Delivers everything pending, not just this load, so events queued earlier by a test run here
    // too.
    ads->deliverAll();
    return result;
  }
  // Subscribes to every event of a full-screen ad, naming each in `seen`.
  void watch(FullScreenAd& ad) {
    // Rewards are not among these events: they come through the callback passed to show, so tests
    // that want them add their own line to seen there.
    ad.opened().subscribe([this] { seen.add("opened"); });
    ad.impression().subscribe([this] { seen.add("impression"); });
    ad.paid().subscribe([this](const AdValue& v) {
      seen.add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
    ad.closed().subscribe([this] { seen.add("closed"); });
    ad.failedToShow().subscribe([this](const AdError& e) { seen.add("failed " + std::to_string(e.code)); });
  }

  sdk_test::TestEnv t;
  AdsConfig config;
  std::shared_ptr<SimulatedMobileAds> ads;
  std::optional<LoadAdError> lastError;
  sdk_test::Seen seen;
};

TEST_F(AdsTest, ALoadAnswersOnTheWorkerThreadAfterTheCallReturns) {
  std::thread::id ranOn;
  std::shared_ptr<InterstitialAd> got;
  ads->loadInterstitial(kInterId, {},
                        [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error) {
                          ranOn = std::this_thread::get_id();
                          got = ad;
                          EXPECT_FALSE(error);
                        });
  EXPECT_FALSE(got) << "the completion never runs inside the load call";
  EXPECT_EQ(ads->pendingCount(), 1u);
  // The test relies on deliverAll returning after the worker has run the completion, which is why
  // ranOn and got are read without a lock.
  ads->deliverAll();
  ASSERT_TRUE(got);
  EXPECT_EQ(ranOn, ads->workerThreadId());
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(got->unitId(), kInterId);
  EXPECT_TRUE(got->canShow());
  auto loaded = ads->callLog().named("InterstitialAd.loaded");
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_FALSE(loaded[0].onMainThread);
}

TEST_F(AdsTest, UnknownOrUntrimmedUnitIdsFailAsInvalidRequests) {
  const std::string padded = std::string(" ") + kInterId;
  // The fourth entry, index 3, is the id with a leading blank that the call log is checked for
  // below. The others cover an empty id, a wrong form, a missing unit part and trailing white
  // space.
  const std::vector<std::string> bad = {
      "", "not-a-unit", "ca-app-pub-123", padded, std::string(kInterId) + "\t", std::string(kInterId) + " "};
  for (const auto& unit : bad) {
    EXPECT_FALSE(load<InterstitialAd>(unit)) << "[" << unit << "]";
    ASSERT_TRUE(lastError) << "[" << unit << "]";
    EXPECT_EQ(lastError->code, kErrorInvalidRequest) << "[" << unit << "]";
  }
  // The call record keeps the id exactly as it was passed, so a missing trim shows.
  auto loads = ads->callLog().named("InterstitialAd.load");
  ASSERT_EQ(loads.size(), bad.size());
  EXPECT_EQ(loads[3].args[0], padded);

  // Well-formed ids are known unless the stand-in is strict; listed ones always are.
  EXPECT_TRUE(load<InterstitialAd>("ca-app-pub-1111/2222"));
  // Strict mode turns away well-formed ids that have not been registered, so the same id fails
  // first and loads after registerUnit.
  ads->setStrictUnitIds(true);
  EXPECT_FALSE(load<InterstitialAd>("ca-app-pub-1111/2222"));
  EXPECT_EQ(lastError->code, kErrorInvalidRequest);
  ads->registerUnit("ca-app-pub-1111/2222");
  EXPECT_TRUE(load<InterstitialAd>("ca-app-pub-1111/2222"));
  EXPECT_TRUE(load<InterstitialAd>(kInterId)) << "the network's test ids are always known";
}

TEST_F(AdsTest, ScriptedOutcomesComeInOrderPerUnitId) {
  const std::string unit = "ca-app-pub-1/1";
  const std::string other = "ca-app-pub-1/2";
  // Answers are queued per unit: the internal error for other sits between the entries for unit
  // but must not shift their order.
  ads->scriptLoad(unit, LoadOutcome::noFill());
  ads->scriptLoad(unit, LoadOutcome::networkError());
  ads->scriptLoad(other, LoadOutcome::internalError());
  ads->scriptLoad(unit, LoadOutcome::invalidRequest());
  ads->scriptLoad(unit, LoadOutcome::fill());
  ads->scriptLoad(unit, LoadOutcome::never());
  std::vector<int> codes;
  // Four loads take the first four answers for unit; the never stays queued for the load made
  // further down. -1 stands for an ad.
  for (int i = 0; i < 4; ++i) {
    auto ad = load<RewardedAd>(unit);
    codes.push_back(ad ? -1 : lastError->code);
  }
  EXPECT_EQ(codes, (std::vector<int>{kErrorNoFill, kErrorNetwork, kErrorInvalidRequest, -1}));
  EXPECT_FALSE(load<RewardedAd>(other));
  EXPECT_EQ(lastError->code, kErrorInternal);

  bool answered = false;
  ads->loadRewarded(unit, {}, [&](auto, auto) { answered = true; });
  EXPECT_EQ(ads->pendingCount(), 0u) << "'never' schedules nothing";
  ads->deliverAll();
  EXPECT_FALSE(answered);
  // The script is used up: the default (a fill) answers again.
  EXPECT_TRUE(load<RewardedAd>(unit));
}

TEST_F(AdsTest, LatenciesAreDueOnTheClockAndSeveralLoadsMayBeInFlight) {
  const std::string unit = "ca-app-pub-1/1";
  // Load 0 takes the fill due at 2.0 s and load 1 the no-fill due at 0.5 s, so the later request
  // is answered first.
  ads->scriptLoad(unit, LoadOutcome::fill(2.0));
  ads->scriptLoad(unit, LoadOutcome::noFill(0.5));
  std::vector<std::string> order;
  // i is captured by value because the completions run after the loop has ended.
  for (int i = 0; i < 2; ++i)
    ads->loadInterstitial(
        unit, {}, [&, i](auto ad, auto) { order.push_back(std::to_string(i) + (ad ? "ad" : "err")); });
  EXPECT_EQ(ads->deliverDue(), 0u);
  t.clock->advance(0.5);
  EXPECT_EQ(ads->deliverDue(), 1u);
  // 0.5 + 1.5 reaches exactly 2.0, and an answer is due at its time, not after it.
  t.clock->advance(1.5);
  EXPECT_EQ(ads->deliverDue(), 1u);
  EXPECT_EQ(order, (std::vector<std::string>{"1err", "0ad"}));
}

TEST_F(AdsTest, CanShowTurnsFalseAfterShowDestroyOrExpiry) {
  auto shown = load<InterstitialAd>(kInterId);
  ASSERT_TRUE(shown);
  shown->show();
  EXPECT_FALSE(shown->canShow()) << "at once, inside the show call";
  ads->deliverAll();

  auto destroyed = load<InterstitialAd>(kInterId);
  destroyed->destroy();
  EXPECT_FALSE(destroyed->canShow());
  EXPECT_TRUE(destroyed->destroyed());

  auto expiring = load<AppOpenAd>(kOpenId);
  // expire returns the number of ads it made stale; this one had not been shown.
  EXPECT_EQ(ads->expire(kOpenId), 1u);
  EXPECT_FALSE(expiring->canShow());
  expiring->destroy();
}

TEST_F(AdsTest, ConfiguredExpiryCountsOnTheClock) {
  ads.reset();
  // Four hours is 14400 s: the ad can still be shown at 14399 and no longer at 14400, so the limit
  // itself counts as expired.
  config.formats[AdFormat::AppOpen].expirySeconds = 4 * 3600.0;
  SetUp();
  auto ad = load<AppOpenAd>(kOpenId);
  t.clock->advance(4 * 3600.0 - 1);
  EXPECT_TRUE(ad->canShow());
  t.clock->advance(1);
  EXPECT_FALSE(ad->canShow());
  watch(*ad);
  ad->show();
  ads->deliverAll();
  EXPECT_EQ(seen.items(), std::vector<std::string>{"failed " + std::to_string(kShowErrorExpired)});
}

TEST_F(AdsTest, TheDefaultShowRunsItsEventsInOrderAndRewardsOnlyRewardedAds) {
  auto rewarded = load<RewardedAd>(kRewardId);
  watch(*rewarded);
  rewarded->show([&](const Reward& r) { seen.add("reward " + r.type); });
  // The ad holds the screen as soon as show is called, before opened is delivered.
  EXPECT_TRUE(ads->onScreen());
  ads->deliverAll();
  // The reward falls between paid and closed. 2500000 is in millionths, so the default impression
  // pays 2.5 USD.
  EXPECT_EQ(seen.items(),
            (std::vector<std::string>{"opened", "impression", "paid 2500000 USD", "reward coins", "closed"}));
  for (auto id : seen.threads()) EXPECT_EQ(id, ads->workerThreadId());
  EXPECT_FALSE(ads->onScreen());

  seen.clear();
  auto inter = load<InterstitialAd>(kInterId);
  watch(*inter);
  inter->show();
  ads->deliverAll();
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"opened", "impression", "paid 2500000 USD", "closed"}));
}

TEST_F(AdsTest, ScriptedShowsFailHoldOrRewardThenFail) {
  struct Case {
    ShowScript script;
    std::vector<std::string> expected;
    bool stillOnScreen;
  };
  // A show ends with a failed or closed step and frees the screen; the script that has just opened
  // leaves the ad up, so the test must close it by hand. In the third case a reward already given
  // stands although the show fails later.
  const std::vector<Case> cases = {
      {{ShowStep::failed({kShowErrorInternal, "x", "sdk.ads"})}, {"failed 0"}, false},
      {{ShowStep::opened()}, {"opened"}, true},
      {{ShowStep::opened(), ShowStep::rewardEarned(), ShowStep::failed({7, "late", "sdk.ads"})},
       {"opened", "reward coins", "failed 7"},
       false},
      {{ShowStep::opened(), ShowStep::closed()}, {"opened", "closed"}, false},
  };
  for (const auto& c : cases) {
    seen.clear();
    ads->scriptShow(kRewardId, c.script);
    auto ad = load<RewardedAd>(kRewardId);
    watch(*ad);
    ad->show([&](const Reward& r) { seen.add("reward " + r.type); });
    ads->deliverAll();
    EXPECT_EQ(seen.items(), c.expected);
    EXPECT_EQ(bool(ads->onScreen()), c.stillOnScreen);
    if (c.stillOnScreen) {
      EXPECT_TRUE(ads->closeCurrent());
      ads->deliverAll();
      EXPECT_EQ(seen.items().back(), "closed");
    }
    ad->destroy();
  }
}

TEST_F(AdsTest, ClosingByHandDropsTheRestOfTheScriptAndOneAdIsOnScreenAtATime) {
  // The script under * is taken by the show of kInterId, which has none of its own. Its close lies
  // 30 s ahead, which keeps the first ad on screen for the steps below.
  ads->scriptShow("*", {ShowStep::opened(), ShowStep::closed(30)});
  auto first = load<InterstitialAd>(kInterId);
  auto second = load<InterstitialAd>(kInterId);
  watch(*first);
  first->show();
  ads->deliverNext();  // opened
  second->failedToShow().subscribe(
      [&](const AdError& e) { seen.add("second failed " + std::to_string(e.code)); });
  second->show();
  // The refusal is due now and so comes before the scripted close, which deliverNext leaves
  // pending.
  ads->deliverNext();
  EXPECT_TRUE(second->canShow()) << "a refused show leaves the ad showable";
  // Closing by hand queues its own closed event and cancels the scripted one, so closed appears
  // once, not twice.
  EXPECT_TRUE(ads->closeCurrent());
  ads->deliverAll();
  EXPECT_EQ(seen.items(),
            (std::vector<std::string>{"opened", "second failed " + std::to_string(kShowErrorAnotherAdShowing),
                                      "closed"}))
      << "the scripted close after 30 s is dropped";
  EXPECT_FALSE(ads->closeCurrent());

  first->show();  // already shown
  ads->deliverAll();
  EXPECT_EQ(seen.items().back(), "failed " + std::to_string(kShowErrorAlreadyShown));

  // In the background nothing can be shown; back in the foreground the refused ad still can be.
  ads->simulateBackground();
  ads->deliverAll();
  second->show();
  ads->deliverAll();
  EXPECT_EQ(seen.items().back(), "second failed " + std::to_string(kShowErrorAppNotInForeground));
  ads->simulateForeground();
  ads->deliverAll();
  EXPECT_TRUE(second->canShow());
  second->show();
  EXPECT_TRUE(ads->onScreen());
}

TEST_F(AdsTest, NothingLeaksAndNoEventComesAfterDestroy) {
  auto inter = load<InterstitialAd>(kInterId);
  auto rewarded = load<RewardedAd>(kRewardId);
  auto open = load<AppOpenAd>(kOpenId);
  EXPECT_EQ(ads->liveCount(), 3u);
  EXPECT_EQ(ads->liveCount(AdFormat::Rewarded), 1u);

  watch(*inter);
  inter->show();
  ads->deliverNext();  // opened
  // Destroying in mid-show frees the screen, drops the handlers and cancels the undelivered
  // impression, paid and closed events.
  inter->destroy();
  inter->destroy();  // twice is harmless
  ads->deliverAll();
  EXPECT_EQ(seen.items(), std::vector<std::string>{"opened"});
  EXPECT_EQ(inter->opened().handlerCount(), 0u);
  EXPECT_FALSE(ads->onScreen());

  rewarded->destroy();
  // rewarded is still held by the test, so it is destroy that lowers the count, not the last
  // reference going away.
  EXPECT_EQ(ads->liveCount(), 1u) << "an ad dropped without destroy() would still count";
  open->destroy();
  EXPECT_EQ(ads->liveCount(), 0u);
  // Both calls are logged, though the second had nothing left to release.
  EXPECT_EQ(ads->callLog().count("InterstitialAd.destroy"), 2u);
}

TEST_F(AdsTest, AppStateNoticesComeFromTheWorkerAndUnsubscribeLeavesNoHandler) {
  std::vector<std::pair<AppState, std::thread::id>> notices;
  auto id = ads->appStateChanged().subscribe(
      [&](AppState s) { notices.emplace_back(s, std::this_thread::get_id()); });
  ads->simulateBackground();
  ads->simulateForeground();
  // A second foreground without a background between still gives a notice: repeats are not merged,
  // hence three.
  ads->simulateForeground();
  EXPECT_TRUE(notices.empty());
  ads->deliverAll();
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0].first, AppState::Background);
  EXPECT_EQ(notices[2].first, AppState::Foreground);
  EXPECT_EQ(notices[0].second, ads->workerThreadId());
  EXPECT_TRUE(ads->appStateChanged().unsubscribe(id));
  EXPECT_EQ(ads->appStateChanged().handlerCount(), 0u);
}

TEST_F(AdsTest, StartUpCompletesOnTheWorkerAndTheExecutorRunsAtTheNextDrain) {
  std::thread::id completedOn;
  bool ranOnMain = false;
  ads->initialize([&](const InitializationStatus& status) {
    completedOn = std::this_thread::get_id();
    EXPECT_FALSE(status.adapters.empty());
    // Called from the worker thread, this only queues the function; it runs when the test thread
    // drains t.queue, and deliverAll does not do that.
    ads->runOnMainThread([&] { ranOnMain = engine::isMainThread(); });
  });
  ads->deliverAll();
  EXPECT_EQ(completedOn, ads->workerThreadId());
  EXPECT_TRUE(ads->initialized());
  EXPECT_FALSE(ranOnMain);
  EXPECT_EQ(t.queue->drain(), 1u);
  EXPECT_TRUE(ranOnMain);

  // "never": the completion does not come at all (the splash wait then ends by its time-out).
  bool again = false;
  ads->setInitOutcome(false);
  ads->initialize([&](auto&) { again = true; });
  ads->deliverAll();
  EXPECT_FALSE(again);
}

TEST_F(AdsTest, SteppedRunsAreRepeatable) {
  auto run = [&] {
    sdk_test::TestEnv env;
    auto sim = SimulatedMobileAds::create(Mode::Stepped, env.env());
    sim->scriptLoad("ca-app-pub-9/1", LoadOutcome::noFill(1));
    sim->scriptLoad("ca-app-pub-9/1", LoadOutcome::fill(0.5));
    sim->scriptShow("ca-app-pub-9/1",
                    {ShowStep::opened(), ShowStep::rewardEarned({}, 2), ShowStep::closed(1)});
    std::shared_ptr<RewardedAd> kept;
    sim->loadRewarded("ca-app-pub-9/1", {}, [](auto, auto) {});
    // This fill (0.5 s) is due before the first load's no-fill (1 s). kept is set during
    // deliverAll, which therefore has to come before the call to show.
    sim->loadRewarded("ca-app-pub-9/1", {}, [&](auto ad, auto) { kept = ad; });
    sim->simulateBackground();
    sim->simulateForeground();
    sim->deliverAll();
    kept->show([](const Reward&) {});
    sim->deliverAll();
    std::vector<std::string> out;
    for (auto& r : sim->callLog().all()) out.push_back(r.text());
    return out;
  };
  auto first = run();
  EXPECT_EQ(first, run());
  // Two empty logs would also be equal, so this makes sure the run recorded something.
  EXPECT_GT(first.size(), 8u);
}

}  // namespace
