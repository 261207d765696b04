// Analytics events: dropped silently until the service is up; then the caller's parameters followed by
// "deviceUniqueIdentifier", "timeStamp" (100-ns ticks since 1970 UTC) and "network", in that order;
// failures are logged as exceptions and the event is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/device/device_info_service.h"
#include "engine/device/network_service.h"
#include "sdk/sdks.h"
#include "services/analytics/firebase_log_handle.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::FirebaseLogHandle;
using gunsim::FirebaseStatus;

// Runs the event helpers against the simulated analytics and flattens the last recorded event into
// strings, so that names, values and order are compared in one step. Tests call ServiceUp first
// unless they check what happens without it.
class AnalyticsEvents : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    // Starts one second after 1970 so that expected ticks are easy to work out, and is kept in a
    // member so tests can advance it.
    clock = std::make_shared<engine::ManualWallClock>(engine::UtcTime{std::chrono::seconds{1}},
                                                      std::chrono::hours{5});
    config.wallClock = clock;
  }
  void SetUp() override {
    AppFixture::SetUp();
    app().service<engine::DeviceInfoService>().setDeviceUniqueIdentifier("device-42");
  }
  sdk::SimulatedAnalytics& analytics() { return app().service<sdk::Sdks>().standIns().simulatedAnalytics(); }
  // The service up, as the dependency check's answer leaves it.
  void ServiceUp() {
    // Both steps are needed: the status lets the helpers send, and the default app lets the
    // service accept what they send.
    analytics().defaultApp();
    FirebaseLogHandle::AnalyticStatus = FirebaseStatus::Initialized;
  }
  static std::string Text(const sdk::EventParameter& p) {
    if (const auto* text = std::get_if<std::string>(&p.value)) return p.name + "=" + *text;
    // The "#" marks an integer, so text "5" and the number 5 give different strings. A value of
    // any other type throws from std::get and fails the test.
    return p.name + "=#" + std::to_string(std::get<int64_t>(p.value));
  }
  std::vector<std::string> LastEvent() {
    const auto events = analytics().events();
    // back() on an empty list is undefined, so no events gives an empty list, which fails a
    // comparison cleanly.
    if (events.empty()) return {};
    std::vector<std::string> out{events.back().name};
    for (const auto& p : events.back().parameters) out.push_back(Text(p));
    return out;
  }

  std::shared_ptr<engine::ManualWallClock> clock;
};

TEST_F(AnalyticsEvents, AreDroppedWithoutALineBeforeTheServiceIsUp) {
  EXPECT_EQ(FirebaseLogHandle::AnalyticStatus, FirebaseStatus::Initialing);
  // The service itself is ready here, so the status alone must be what drops the events.
  analytics().defaultApp();
  FirebaseLogHandle::InterLoaded("inter");
  FirebaseLogHandle::SendLog("custom");
  EXPECT_TRUE(analytics().events().empty());
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(AnalyticsEvents, CarryTheCallersParametersThenTheCommonOnesInOrder) {
  ServiceUp();
  // The helper's argument becomes the "type" parameter and stands ahead of the three common ones.
  FirebaseLogHandle::RewardShowSuccess("gun_7");
  // 1970-01-01 00:00:01 UTC, whatever the local offset: 10,000,000 ticks.
  EXPECT_EQ(LastEvent(), (std::vector<std::string>{"Ad_reward_show_success", "type=gun_7",
                                                   "deviceUniqueIdentifier=device-42", "timeStamp=#10000000",
                                                   "network=ReachableViaLocalAreaNetwork"}));
  // 1 s plus 1.5 s is 2.5 s, which is 25,000,000 ticks of 100 ns. SendLog without parameters then
  // carries just the common three.
  clock->advance(std::chrono::milliseconds(1500));
  app().service<engine::NetworkService>().setReachability(engine::NetworkReachability::NotReachable);
  FirebaseLogHandle::SendLog("custom");
  EXPECT_EQ(LastEvent(), (std::vector<std::string>{"custom", "deviceUniqueIdentifier=device-42",
                                                   "timeStamp=#25000000", "network=NotReachable"}));
  app().service<engine::NetworkService>().setReachability(
      engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The clock has not moved since the last event, so the time stamp stays the same while the
  // network changes.
  FirebaseLogHandle::SendLog("two",
                             {sdk::EventParameter::integer("a", -3), sdk::EventParameter::text("b", "x")});
  EXPECT_EQ(LastEvent(),
            (std::vector<std::string>{"two", "a=#-3", "b=x", "deviceUniqueIdentifier=device-42",
                                      "timeStamp=#25000000", "network=ReachableViaCarrierDataNetwork"}));
}

TEST_F(AnalyticsEvents, TheFifteenAdEventsHaveTheirNames) {
  ServiceUp();
  // The prefix is not uniform: the five "ready" events start with "Ads_", the other ten with
  // "Ad_". The table pins the exact names, so tidying one up counts as a change.
  const std::vector<std::pair<void (*)(const std::string&), const char*>> rows = {
      {&FirebaseLogHandle::InterLoaded, "Ad_inter_loaded"},
      {&FirebaseLogHandle::InterReady, "Ads_inter_ready"},
      {&FirebaseLogHandle::InterShowSuccess, "Ad_inter_show_success"},
      {&FirebaseLogHandle::RewardLoaded, "Ad_reward_loaded"},
      {&FirebaseLogHandle::RewardReady, "Ads_reward_ready"},
      {&FirebaseLogHandle::RewardShowSuccess, "Ad_reward_show_success"},
      {&FirebaseLogHandle::AppopenLoaded, "Ad_appopen_loaded"},
      {&FirebaseLogHandle::AppopenReady, "Ads_appopen_ready"},
      {&FirebaseLogHandle::AppopenShowSuccess, "Ad_appopen_show_success"},
      {&FirebaseLogHandle::MrectLoaded, "Ad_mrect_loaded"},
      {&FirebaseLogHandle::MrectReady, "Ads_mrect_ready"},
      {&FirebaseLogHandle::MrectShowSuccess, "Ad_mrect_show_success"},
      {&FirebaseLogHandle::NativeLoaded, "Ad_native_loaded"},
      {&FirebaseLogHandle::NativeReady, "Ads_native_ready"},
      {&FirebaseLogHandle::NativeShowSuccess, "Ad_native_show_success"},
  };
  for (const auto& [send, name] : rows) {
    send("t");
    const auto event = LastEvent();
    // The name, "type" and the three common parameters make five entries.
    ASSERT_EQ(event.size(), 5u) << name;
    EXPECT_EQ(event[0], name);
    EXPECT_EQ(event[1], "type=t");
  }
  // One event per call: a helper that sent twice would pass the checks in the loop but not this
  // one.
  EXPECT_EQ(analytics().events().size(), rows.size());
}

TEST_F(AnalyticsEvents, AFailureIsLoggedAsAnExceptionAndTheEventIsLost) {
  // Skips ServiceUp on purpose, so the helper gets past its status check and the send itself
  // fails.
  FirebaseLogHandle::AnalyticStatus = FirebaseStatus::Initialized;  // but the service never came up
  EXPECT_NO_THROW(FirebaseLogHandle::NativeLoaded("x"));
  EXPECT_TRUE(analytics().events().empty());
  // Exactly one exception line, and nothing reaches the caller, so game code can send events
  // without handling errors.
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 1);
}

TEST_F(AnalyticsEvents, TheStatusStartsOverAfterARestart) {
  ServiceUp();
  // The status is static, so the restart has to reset it; otherwise events would be sent before
  // the new service is up.
  restartApp();
  EXPECT_EQ(FirebaseLogHandle::AnalyticStatus, FirebaseStatus::Initialing);
}

}  // namespace
