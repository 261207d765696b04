// The stand-ins in live mode: real worker threads and real latency, configured from a JSON file;
// and callers on many threads at once (these also run under the thread sanitizer).
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "sdk/stand_ins.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

constexpr const char* kInterId = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kRewardId = "ca-app-pub-3940256099942544/5224354917";

// A live environment: the system's real clock, a temporary data directory, its own queue.
struct LiveEnv {
  testing_support::TempDir dir;
  std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
  // Makes the constructing thread the main one. Tests build this on their own thread, which is
  // also the one that drains the queue.
  LiveEnv() { engine::setMainThread(); }
  // Sets only the queue and the directory; the other members keep the defaults of Environment, the
  // clock among them.
  Environment env() {
    Environment e;
    e.mainThread = queue;
    e.dataDirectory = dir.path();
    return e;
  }
  // Uses the same name each time, so a later call replaces the earlier configuration. The stream
  // is closed before the path is returned.
  std::filesystem::path write(const std::string& json) {
    auto path = dir.path() / "live.json";
    std::ofstream(path) << json;
    return path;
  }
};

TEST(LiveStandIns, TheShippedConfigurationLoadsAndServesTheTestIds) {
  LiveEnv live;
  auto standIns = StandIns::live(live.env());
  EXPECT_EQ(standIns->mode(), Mode::Live);
  std::atomic<bool> done{false};
  std::shared_ptr<InterstitialAd> ad;
  std::thread::id ranOn;
  standIns->ads().loadInterstitial(kInterId, {}, [&](auto got, auto) {
    ad = got;
    ranOn = std::this_thread::get_id();
    // Set last: once the waiting thread sees true, the writes to ad and ranOn before it are
    // visible to it as well, so they need no lock.
    done = true;
  });
  ASSERT_TRUE(sdk_test::waitFor([&] { return done.load(); }, 5));
  ASSERT_TRUE(ad) << "the test ids fill at a rate of 1";
  EXPECT_EQ(ranOn, standIns->simulatedAds().workerThreadId());
  ad->destroy();
}

TEST(LiveStandIns, LatencyFillRateFailureAndShowTimingsComeFromTheFile) {
  LiveEnv live;
  // The unit entry overrides the defaults for one id: its fill rate of 0 makes each load fail, and
  // "neterror" selects the code checked as kErrorNetwork. Other ids keep the fill rate of 1.
  auto path = live.write(R"({
    "ads": {
      "defaults": { "fillRate": 1, "latency": 0.15, "openedAfter": 0.05, "rewardAfter": 0.1, "closeAfter": 0.2 },
      "units": { "ca-app-pub-5/1": { "fillRate": 0, "failure": "neterror" } }
    },
    "consent": { "region": "eea", "formOutcome": "decline", "updateLatency": 0.05 },
    "analytics": { "fetchOutcome": "throttled", "throttleSeconds": 60 }
  })");
  auto standIns = StandIns::live(live.env(), path);

  auto started = std::chrono::steady_clock::now();
  std::atomic<int> answers{0};
  std::shared_ptr<RewardedAd> rewarded;
  std::optional<LoadAdError> failure;
  std::mutex mutex;
  // The two callbacks and the test body share plain variables, so writes and reads take the mutex.
  // The counter is raised after the result is stored, so a count of 2 means both are in place.
  standIns->ads().loadRewarded(kRewardId, {}, [&](auto ad, auto) {
    std::lock_guard lock(mutex);
    rewarded = ad;
    ++answers;
  });
  standIns->ads().loadInterstitial("ca-app-pub-5/1", {}, [&](auto, auto error) {
    std::lock_guard lock(mutex);
    failure = error;
    ++answers;
  });
  ASSERT_TRUE(sdk_test::waitFor([&] { return answers.load() == 2; }));
  // The configured latency is 0.15 seconds; the bound of 0.14 leaves a little room for timer
  // rounding.
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.14);
  {
    std::lock_guard lock(mutex);
    ASSERT_TRUE(rewarded);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, kErrorNetwork);
  }

  // Handlers are attached before show, so the first event cannot slip past them.
  sdk_test::Seen seen;
  rewarded->opened().subscribe([&] { seen.add("opened"); });
  rewarded->closed().subscribe([&] { seen.add("closed"); });
  rewarded->show([&](const Reward&) { seen.add("reward"); });
  ASSERT_TRUE(sdk_test::waitFor([&] { return seen.size() == 3; }));
  // Follows from the configured times: opened at 0.05, reward at 0.1 and closed at 0.2.
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"opened", "reward", "closed"}));
  rewarded->destroy();

  std::atomic<bool> updated{false};
  standIns->consent().update({}, [&](auto) { updated = true; });
  ASSERT_TRUE(sdk_test::waitFor([&] { return updated.load(); }));
  EXPECT_EQ(standIns->consent().consentStatus(), ConsentStatus::Required);
  std::atomic<bool> dismissed{false};
  // The scripted outcome is a decline, and the file does not allow ads after one, so the form
  // closes normally and ads stay off.
  standIns->consent().loadAndShowConsentFormIfRequired([&](auto) { dismissed = true; });
  ASSERT_TRUE(sdk_test::waitFor([&] { return dismissed.load(); }));
  EXPECT_FALSE(standIns->consent().canRequestAds());

  std::atomic<bool> fetched{false};
  standIns->analytics().fetch(std::chrono::seconds(0), [&] { fetched = true; });
  ASSERT_TRUE(sdk_test::waitFor([&] { return fetched.load(); }));
  EXPECT_EQ(standIns->analytics().lastFetchInfo().failureReason, FetchFailureReason::Throttled);
}

TEST(LiveStandIns, AHeldAdStaysOpenUntilClosedByHand) {
  LiveEnv live;
  // A null closeAfter turns off the automatic close, so the ad ends only through closeCurrent.
  auto path = live.write(R"({"ads": {"defaults": {"closeAfter": null, "latency": 0}}})");
  auto standIns = StandIns::live(live.env(), path);
  std::shared_ptr<InterstitialAd> ad;
  std::atomic<bool> loaded{false};
  standIns->ads().loadInterstitial(kInterId, {}, [&](auto got, auto) {
    ad = got;
    loaded = true;
  });
  ASSERT_TRUE(sdk_test::waitFor([&] { return loaded.load(); }));
  std::atomic<bool> closed{false};
  ad->closed().subscribe([&] { closed = true; });
  ad->show();
  // Waits for the opened flag and not just for an ad on screen, as the ad can be current before it
  // has opened.
  ASSERT_TRUE(sdk_test::waitFor(
      [&] { return standIns->simulatedAds().onScreen() && standIns->simulatedAds().onScreen()->opened; }));
  // Gives an unwanted automatic close time to happen; checking at once would pass even if one were
  // on its way.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(closed.load());
  EXPECT_TRUE(standIns->simulatedAds().closeCurrent());
  EXPECT_TRUE(sdk_test::waitFor([&] { return closed.load(); }));
  ad->destroy();
}

TEST(LiveStandIns, AWrongConfigurationFileIsRefusedWithTheFieldNamed) {
  LiveEnv live;
  // Each pair holds a configuration and the text its error must contain. Nested fields are named
  // by their full path, an unknown section by its own name, and a file that cannot be parsed has
  // no field to name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"ads\": {\"defaults\": {\"fillRate\": 2}}}", "ads.defaults.fillRate"},
      {"{\"ads\": {\"units\": {\"x\": {\"failure\": \"fill\"}}}}", "ads.units.x.failure"},
      {"{\"consent\": {\"region\": \"mars\"}}", "consent.region"},
      {"{\"analytics\": {\"dependencyStatus\": \"Fine\"}}", "analytics.dependencyStatus"},
      {"{\"adverts\": {}}", "adverts"},
      {"{ not json", "not valid JSON"},
  };
  for (const auto& [json, named] : cases) {
    auto path = live.write(json);
    try {
      StandIns::live(live.env(), path);
      // Reached only if loading did not throw, which is itself a failure.
      ADD_FAILURE() << json;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(StandIns::live(live.env(), live.dir.path() / "missing.json"), std::runtime_error);
}

TEST(LiveStandIns, CallsFromManyThreadsAtOnceAreSafeAndAllRecorded) {
  LiveEnv live;
  auto path = live.write(R"({"ads": {"defaults": {"latency": [0, 0.01]}}})");
  auto standIns = StandIns::live(live.env(), path);
  constexpr int kThreads = 8;
  constexpr int kEach = 40;
  std::atomic<int> loaded{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // The thread number is copied because the loop goes on changing i; the rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, i] {
      for (int j = 0; j < kEach; ++j) {
        standIns->attribution().logAdRevenue("admob", MediationNetwork::AdMob, "USD", 0.001 * j, {});
        standIns->ads().loadInterstitial(kInterId, {}, [&](auto ad, auto) {
          // Destroying the ad in its own callback is what later lets liveCount reach zero.
          if (ad) ad->destroy();
          ++loaded;
        });
        // Runs for j = 0, 10, 20 and 30, so each thread queues four calls for the main thread.
        if (j % 10 == 0) standIns->ads().runOnMainThread([] {});
        if (i == 0 && j % 8 == 0) standIns->simulatedAds().simulateForeground();
      }
    });
  }
  // Joining means that all loads have been requested, not answered, so the wait for 8 * 40 = 320
  // callbacks comes after it.
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(sdk_test::waitFor([&] { return loaded.load() == kThreads * kEach; }, 10));
  EXPECT_EQ(standIns->simulatedAttribution().reports().size(), size_t(kThreads * kEach));
  EXPECT_EQ(standIns->simulatedAttribution().revenueFile().read().size(), size_t(kThreads * kEach));
  EXPECT_EQ(standIns->callLog().count("InterstitialAd.load"), size_t(kThreads * kEach));
  EXPECT_TRUE(sdk_test::waitFor([&] { return standIns->simulatedAds().liveCount() == 0; }));
  // 8 * (40 / 10) = 32 calls. The division matches the loop only while kEach is a multiple of 10:
  // with 45, each thread would queue five.
  EXPECT_EQ(live.queue->drain(), size_t(kThreads * (kEach / 10)));
}

TEST(LiveStandIns, DestroyingTheStandInsWithWorkInFlightIsSafe) {
  LiveEnv live;
  auto path = live.write(R"({"ads": {"defaults": {"latency": [0, 0.02]}}})");
  // Declared outside the loop so that it outlives every callback holding a reference to it. It is
  // never set back, so each round compares against its own snapshot.
  std::atomic<int> answers{0};
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    auto standIns = StandIns::live(live.env(), path);
    for (int i = 0; i < 20; ++i) standIns->ads().loadRewarded(kRewardId, {}, [&](auto, auto) { ++answers; });
    std::shared_ptr<BannerView> kept =
        standIns->ads().createBanner(kInterId, AdSize::banner(), AdPosition::Top);
    kept->loaded().subscribe([&] { ++answers; });
    kept->load({});
    // Odd rounds pause for 5 ms, within the 20 ms latency limit, so some loads may have answered;
    // even rounds shut down right after the requests.
    if (round % 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    standIns.reset();
    // Taken after reset has returned, so answers given up to then are allowed and only later ones
    // fail the test.
    const int atReset = answers.load();
    kept->show();  // the SDK is gone: the view does nothing
    kept->load({});
    // Nothing in flight answers once its stand-ins are gone: not from a worker, not through the
    // main-thread queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    live.queue->drain();
    EXPECT_EQ(answers.load(), atReset);
    kept->destroy();
  }
}

}  // namespace
