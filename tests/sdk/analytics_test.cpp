// The analytics and remote-config stand-in in stepped mode: the roads of each continuation, remote
// defaults and values, fetch outcomes, and events with their JSON-lines file.
#include <gtest/gtest.h>

#include "sdk/analytics/simulated_analytics.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

class AnalyticsTest : public ::testing::Test {
 protected:
  sdk_test::TestEnv t;
  std::unique_ptr<SimulatedAnalytics> analytics =
      std::make_unique<SimulatedAnalytics>(Mode::Stepped, t.env());
  sdk_test::Seen seen;
};

TEST_F(AnalyticsTest, TheDependencyAnswerRunsOnTheMainThreadAtTheNextDrain) {
  // One script serves one check: the first answer is UnavailableOther and the second falls back to
  // Available.
  analytics->scriptDependencies({DependencyStatus::UnavailableOther, 0});
  analytics->checkAndFixDependencies(
      [&](DependencyStatus s) { seen.add(std::string(dependencyStatusName(s))); });
  analytics->checkAndFixDependencies(
      [&](DependencyStatus s) { seen.add(std::string(dependencyStatusName(s))); });
  analytics->deliverAll();
  EXPECT_EQ(seen.size(), 0u) << "the worker only hands the answer to the main thread";
  EXPECT_EQ(t.queue->drain(), 2u);
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"UnavailableOther", "Available"}));
  // The test thread calls drain, so it is the thread the answers must run on.
  EXPECT_EQ(seen.threads()[0], std::this_thread::get_id());

  // An empty status stands for a check that is never answered, so even after deliverAll the queue
  // has nothing to drain.
  analytics->scriptDependencies({std::nullopt, 0});
  analytics->checkAndFixDependencies([&](DependencyStatus) { seen.add("late"); });
  analytics->deliverAll();
  EXPECT_EQ(t.queue->drain(), 0u) << "'never' answers nothing";
}

TEST_F(AnalyticsTest, ADependencyAnswerQueuedForTheMainThreadOutlivesTheStandIn) {
  // The answer waits in the main-thread queue; the stand-in may be replaced before the queue drains.
  auto log = analytics->environment().callLog;
  analytics->checkAndFixDependencies(
      [&](DependencyStatus s) { seen.add(std::string(dependencyStatusName(s))); });
  analytics->deliverAll();
  analytics.reset();
  EXPECT_EQ(t.queue->drain(), 1u);
  EXPECT_EQ(seen.items(), std::vector<std::string>{"Available"});
  EXPECT_EQ(log->count("Analytics.dependenciesChecked"), 1u);
}

TEST_F(AnalyticsTest, EventsNeedTheDefaultAppAndAreWrittenAsJsonLinesInOrder) {
  // Before defaultApp has been called, logging throws and must leave no event behind, so the list
  // is checked right after.
  EXPECT_THROW(analytics->logEvent("Ad_inter_loaded", {}), std::logic_error);
  EXPECT_TRUE(analytics->events().empty());
  analytics->defaultApp();
  analytics->logEvent("Ad_inter_loaded", {EventParameter::text("type", "inter"),
                                          EventParameter::text("deviceUniqueIdentifier", "device-1"),
                                          EventParameter::integer("timeStamp", 10'000'000),
                                          EventParameter::text("network", "ReachableViaLocalAreaNetwork")});
  analytics->logEvent("Ads_reward_ready", {});
  auto lines = analytics->eventsFile().read();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "Ad_inter_loaded");
  // The keys are gathered by iteration because their order is part of the format. Sorted keys
  // would start with deviceUniqueIdentifier instead of type and fail the comparison.
  std::vector<std::string> keys;
  for (auto& [key, value] : lines[0]["params"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"type", "deviceUniqueIdentifier", "timeStamp", "network"}));
  EXPECT_EQ(lines[0]["params"]["timeStamp"].get<int64_t>(), 10'000'000);
  EXPECT_TRUE(lines[0]["utc"].get<std::string>().ends_with("Z"));
  EXPECT_EQ(analytics->events()[1].name, "Ads_reward_ready");
  EXPECT_EQ(analytics->eventsFile().path(), t.dir.path() / "analytics_events.jsonl");
}

TEST_F(AnalyticsTest, DefaultsLandAsynchronouslyAndFetchedValuesOnlyAfterActivation) {
  analytics->setServerValue("UseInter", "false");
  // The one-second delay makes the defaults land after the fetch, although they are requested
  // first. Without it the order checked below would say nothing about the two being independent.
  analytics->setDefaultsLatency(1.0);
  analytics->setDefaults({{"UseInter", true}, {"UseReward", true}}, [&] { seen.add("defaults"); });
  EXPECT_FALSE(analytics->getBoolean("UseReward")) << "not yet registered";
  analytics->fetch(std::chrono::seconds(0), [&] { seen.add("fetched"); });
  analytics->deliverAll();
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"fetched", "defaults"})) << "the fetch had no delay";
  // Both callbacks run on the worker, unlike the dependency answer, so code called from them must
  // not assume the main thread.
  for (auto id : seen.threads()) EXPECT_EQ(id, analytics->workerThreadId());
  // The service already holds "false" for this key and the fetch succeeded, yet the default true
  // is still what is read.
  EXPECT_TRUE(analytics->getBoolean("UseInter")) << "fetched values wait for activation";
  EXPECT_EQ(analytics->lastFetchInfo().status, LastFetchStatus::Success);

  std::vector<bool> activated;
  analytics->activate([&](bool a) { activated.push_back(a); });
  // The second activation finds nothing newly fetched and answers false; only the first one
  // changes the values.
  analytics->activate([&](bool a) { activated.push_back(a); });
  analytics->deliverAll();
  EXPECT_EQ(activated, (std::vector<bool>{true, false}));
  EXPECT_FALSE(analytics->getBoolean("UseInter"));
  EXPECT_TRUE(analytics->getBoolean("UseReward")) << "a key the service lacks reads its default";
  // A key with neither a default nor a server value reads false rather than failing.
  EXPECT_FALSE(analytics->getBoolean("UseNothing"));
  auto defaults = analytics->callLog().named("RemoteConfig.setDefaults");
  ASSERT_EQ(defaults.size(), 1u);
  EXPECT_EQ(defaults[0].args, (std::vector<std::string>{"UseInter=true", "UseReward=true"}));
  EXPECT_EQ(analytics->callLog().named("RemoteConfig.fetch")[0].args[0], "cacheExpiration=0");
}

TEST_F(AnalyticsTest, FetchOutcomesShowInTheLastFetchInfo) {
  struct Case {
    FetchOutcome::Kind kind;
    LastFetchStatus status;
    FetchFailureReason reason;
  };
  // The throttled case has to stay last, because the end time checked after the loop comes from
  // its 7200 seconds. The reason in the Pending row is a filler and is not compared.
  const std::vector<Case> cases = {
      {FetchOutcome::Kind::Pending, LastFetchStatus::Pending, FetchFailureReason::Error},
      {FetchOutcome::Kind::Error, LastFetchStatus::Failure, FetchFailureReason::Error},
      {FetchOutcome::Kind::Invalid, LastFetchStatus::Failure, FetchFailureReason::Invalid},
      {FetchOutcome::Kind::Throttled, LastFetchStatus::Failure, FetchFailureReason::Throttled},
  };
  for (const auto& c : cases) {
    analytics->scriptFetch({c.kind, 0, 7200});
    bool done = false;
    analytics->fetch(std::chrono::seconds(0), [&] { done = true; });
    analytics->deliverAll();
    // The callback runs for failed and pending outcomes too, so a caller learns the result from
    // lastFetchInfo and not from being called back.
    EXPECT_TRUE(done);
    FetchInfo info = analytics->lastFetchInfo();
    EXPECT_EQ(info.status, c.status) << int(c.kind);
    if (c.status == LastFetchStatus::Failure) {
      EXPECT_EQ(info.failureReason, c.reason) << int(c.kind);
    }
  }
  // 7200 seconds are two hours, counted from the wall clock of the test environment, which does
  // not move during the loop.
  EXPECT_EQ(analytics->lastFetchInfo().throttledEndTime, t.wall->utcNow() + std::chrono::hours(2));

  // No script is set here, so the failure comes from the environment being offline.
  t.online = false;
  analytics->fetch(std::chrono::seconds(0), [] {});
  analytics->deliverAll();
  EXPECT_EQ(analytics->lastFetchInfo().failureReason, FetchFailureReason::Error) << "offline";

  analytics->scriptFetch({FetchOutcome::Kind::Never, 0, 0});
  analytics->fetch(std::chrono::seconds(0), [] { ADD_FAILURE() << "'never' answers nothing"; });
  // Nothing was queued for this fetch, so no delivery is needed to show that it stays silent.
  EXPECT_EQ(analytics->pendingCount(), 0u);
}

TEST_F(AnalyticsTest, CommandsScriptTheSameRoads) {
  // The first line delays the dependency answer by 0.5 seconds, while the throttled fetch carries
  // only its 60-second throttle time and is due at once.
  for (const char* line :
       {"deps UnavailableMissing 0.5", "fetch throttled 60", "server UseNative=0 UseInter=true"})
    ASSERT_TRUE(analytics->command(line).ok) << line;
  DependencyStatus status = DependencyStatus::Available;
  analytics->checkAndFixDependencies([&](DependencyStatus s) { status = s; });
  analytics->fetch(std::chrono::seconds(0), [] {});
  // Delivers the fetch but not the dependency answer, which becomes due only after the clock
  // advances by 0.5.
  analytics->deliverDue();
  EXPECT_EQ(analytics->lastFetchInfo().failureReason, FetchFailureReason::Throttled);
  t.clock->advance(0.5);
  analytics->deliverDue();
  t.queue->drain();
  EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
  // The throttled script was spent on the first fetch, so this one succeeds and gives activate the
  // two server values. UseNative=0 then reads as "false".
  analytics->fetch(std::chrono::seconds(0), [] {});
  analytics->activate([](bool) {});
  analytics->deliverAll();
  EXPECT_EQ(analytics->command("value UseNative").message, "false");
  EXPECT_EQ(analytics->command("value UseInter").message, "true");
  // In turn: an unknown status, a throttle without its seconds, an unknown outcome, an empty key
  // and a negative delay. Each must be refused.
  for (const char* line :
       {"deps Sometimes", "fetch throttled", "fetch later", "server =1", "activatedelay -1"})
    EXPECT_FALSE(analytics->command(line).ok) << line;
}

}  // namespace
