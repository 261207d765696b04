// The analytics start-up and the remote switches: the calls made in order, the switches read back from
// the service (a key it lacks keeps its default, even when the defaults are slow to register), the
// fetch outcomes that leave the switches alone with their log lines, and the debug-only lines.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/device/network_service.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "sdk/sdks.h"
#include "services/analytics/firebase_handle.h"
#include "services/analytics/firebase_log_handle.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::FirebaseHandle;
using gunsim::FirebaseRemoteData;
using gunsim::FirebaseStatus;

// 2024-05-01 12:00:00 UTC.
constexpr int64_t kStartUtcSeconds = 1714564800;

// Builds the scene on a fixed wall clock and offers short ways to the simulated analytics and its
// call log. Tests script the service first, then call StartInit and step frames, since the
// start-up routine and its callbacks move on only as frames pass.
class FirebaseStart : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    // The two-hour offset sets local time apart from UTC: 12:00 UTC is 14:00 local, so a mix-up
    // would show in a logged time.
    config.wallClock = std::make_shared<engine::ManualWallClock>(
        engine::UtcTime{std::chrono::seconds{kStartUtcSeconds}}, std::chrono::hours{2});
  }
  void SetUp() override {
    AppFixture::SetUp();
    Build();
  }
  // The scene: a dispatcher, the handle and a host for the start-up routine.
  void Build() {
    // The switches are written through this dispatcher, so without it in the scene a fetched
    // result would have no way back to the main thread.
    engine::createObject("MainThreadDispatcher")->addComponent<gunsim::MainThreadDispatcher>();
    handle = engine::createObject("FirebaseHandle")->addComponent<FirebaseHandle>();
    host = engine::createObject("Host")->addComponent<Host>();
  }
  // A fresh application, without a network when `offline`.
  void Relaunch(bool offline) {
    // The restart invalidates the old scene, so handle and host must be set again by Build before
    // use. The network is switched off before Build, so nothing in the new scene sees it up.
    restartApp();
    log().clear();
    if (offline)
      app().service<engine::NetworkService>().setReachability(engine::NetworkReachability::NotReachable);
    Build();
  }
  sdk::SimulatedAnalytics& analytics() { return app().service<sdk::Sdks>().standIns().simulatedAnalytics(); }
  sdk::CallLog& calls() { return app().service<sdk::Sdks>().standIns().callLog(); }
  std::vector<std::string> callTexts(std::string_view prefix) {
    std::vector<std::string> out;
    // Keeps the order of the log, so the result can be compared with an expected sequence.
    for (const auto& text : calls().texts())
      if (text.rfind(prefix, 0) == 0) out.push_back(text);
    return out;
  }
  engine::RoutineHandle StartInit() { return host->startRoutine(handle->_DoInit()); }
  bool AllSwitchesOn() const {
    // The reference is a default-constructed set, and the walk over kSwitches compares each listed
    // field through its member pointer.
    const FirebaseRemoteData on;
    for (const auto& [key, field] : FirebaseRemoteData::kSwitches)
      if (handle->remoteData.*field != on.*field) return false;
    return true;
  }
  bool FirebaseLine() {
    for (const auto& line : log().lines())
      if (line.text.rfind("[Firebase] ", 0) == 0) return true;
    return false;
  }

  struct Host : engine::Component {};
  FirebaseHandle* handle = nullptr;
  Host* host = nullptr;
};

TEST_F(FirebaseStart, ReadsTheServicesSwitchesBackAfterTheCallsInOrder) {
  handle->logDebug = true;
  analytics().setServerValue("UseInter", "false");
  // Set to true by hand so that the clearing can be seen; it happens inside StartInit, before any
  // frame.
  handle->firebaseRemoteLoaded = true;
  StartInit();
  EXPECT_FALSE(handle->firebaseRemoteLoaded) << "cleared when the start begins";
  Step(5);

  EXPECT_TRUE(handle->firebaseRemoteLoaded);
  EXPECT_EQ(gunsim::FirebaseLogHandle::AnalyticStatus, FirebaseStatus::Initialized);
  EXPECT_FALSE(handle->remoteData.UseInter);
  // The server has no value for these five, so they read back as the registered defaults, all
  // true.
  EXPECT_TRUE(handle->remoteData.UseReward && handle->remoteData.UseOpenAds &&
              handle->remoteData.UseSmallBanner && handle->remoteData.UseMrecBanner &&
              handle->remoteData.UseNative);
  const std::vector<std::string> expected = {
      "Analytics.checkAndFixDependencies()",
      "Analytics.defaultApp()",
      "RemoteConfig.setDefaults(UseInter=true, UseReward=true, UseOpenAds=true, UseSmallBanner=true, "
      "UseMrecBanner=true, UseNative=true)",
      "RemoteConfig.fetch(cacheExpiration=0)",
      "RemoteConfig.lastFetchInfo()",
      "RemoteConfig.activate()",
  };
  auto texts = calls().texts();
  // The reads are taken out here and checked on their own below, so this list pins only the order
  // of the start-up calls.
  std::erase_if(texts, [](const std::string& t) { return t.rfind("RemoteConfig.getBoolean", 0) == 0; });
  EXPECT_EQ(texts, expected);
  // Each entry holds the key and the value read. UseInter is false from the server, the others
  // true from the defaults, in the order the defaults were registered.
  EXPECT_EQ(callTexts("RemoteConfig.getBoolean"),
            (std::vector<std::string>{
                "RemoteConfig.getBoolean(UseInter, false)", "RemoteConfig.getBoolean(UseReward, true)",
                "RemoteConfig.getBoolean(UseOpenAds, true)", "RemoteConfig.getBoolean(UseSmallBanner, true)",
                "RemoteConfig.getBoolean(UseMrecBanner, true)", "RemoteConfig.getBoolean(UseNative, true)"}));
  EXPECT_TRUE(log().contains("[Firebase] Init firebase successful"));
  EXPECT_TRUE(log().contains("[Firebase] Load remote config success!"));
}

TEST_F(FirebaseStart, TheSwitchesAreWrittenOnTheMainThreadThroughTheDispatcher) {
  analytics().setServerValue("UseNative", "false");
  StartInit();
  // Stops at the first frame that has the result, with ten frames as the limit so a missing answer
  // fails the assertion below instead of hanging.
  for (int i = 0; i < 10 && !handle->firebaseRemoteLoaded; ++i) Step();
  ASSERT_TRUE(handle->firebaseRemoteLoaded);
  for (const auto& record : calls().named("RemoteConfig.getBoolean")) EXPECT_TRUE(record.onMainThread);
  // Activation is called from the SDK's own thread, and only the reads that follow are moved to
  // the main thread.
  for (const auto& record : calls().named("RemoteConfig.activate")) EXPECT_FALSE(record.onMainThread);
  EXPECT_FALSE(handle->remoteData.UseNative);
}

TEST_F(FirebaseStart, EventsAreSentOnlyOnceTheDependencyCheckReportedAvailable) {
  sdk::DependencyOutcome late;
  // The check answers after one second, which leaves a gap in which an event can be sent too
  // early.
  late.latency = 1;
  analytics().scriptDependencies(late);
  StartInit();
  Step();
  // Sent before the answer, so it is dropped and not kept for later: only "after" arrives.
  gunsim::FirebaseLogHandle::InterLoaded("before");
  Advance(1);
  gunsim::FirebaseLogHandle::InterLoaded("after");
  const auto events = analytics().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<std::string>(events[0].parameters.at(0).value), "after");
}

TEST_F(FirebaseStart, SlowDefaultsStillGiveAMissingKeyItsDefault) {
  analytics().setServerValue("UseInter", "false");
  // Five seconds is far longer than the fetch needs, so the fetch finishes while the defaults are
  // still on their way.
  analytics().setDefaultsLatency(5);
  StartInit();
  Step(5);
  EXPECT_EQ(calls().count("RemoteConfig.activate"), 1u) << "the fetch did not wait for the defaults";
  EXPECT_FALSE(handle->firebaseRemoteLoaded) << "nothing is read back before the defaults are stored";
  EXPECT_TRUE(AllSwitchesOn());
  // Once the defaults are stored, the delayed read-back runs without a second fetch.
  Advance(5);
  EXPECT_TRUE(handle->firebaseRemoteLoaded);
  EXPECT_FALSE(handle->remoteData.UseInter);
  EXPECT_TRUE(handle->remoteData.UseReward && handle->remoteData.UseNative);
}

TEST_F(FirebaseStart, ALaterFetchReadsTheSwitchesBackAgain) {
  StartInit();
  Step(5);
  ASSERT_TRUE(handle->firebaseRemoteLoaded);
  ASSERT_TRUE(AllSwitchesOn());
  analytics().setServerValue("UseOpenAds", "false");
  // Called directly, without running the start-up again; the fetch and activate counts go from one
  // to two.
  handle->FetchFireBase();
  Step(5);
  EXPECT_EQ(calls().count("RemoteConfig.fetch"), 2u);
  EXPECT_EQ(calls().count("RemoteConfig.activate"), 2u);
  EXPECT_FALSE(handle->remoteData.UseOpenAds);
  EXPECT_TRUE(handle->remoteData.UseInter && handle->remoteData.UseNative);
}

TEST_F(FirebaseStart, AFetchThatDoesNotSucceedLeavesTheSwitchesAndSaysWhy) {
  struct Row {
    const char* name;
    sdk::FetchOutcome::Kind kind;
    bool offline;
    const char* line;  // null: no line
  };
  // The "no network" row scripts a success, but the missing network turns it into a failure with
  // the same line as "error". The throttled row expects 13:00, one hour past the fixed 12:00 UTC
  // clock.
  const std::vector<Row> rows = {
      {"pending", sdk::FetchOutcome::Kind::Pending, false,
       "[Firebase Remote] Latest Fetch call still pending."},
      {"throttled", sdk::FetchOutcome::Kind::Throttled, false,
       "[Firebase Remote] Fetch throttled until 05/01/2024 13:00:00"},
      {"error", sdk::FetchOutcome::Kind::Error, false, "[Firebase Remote] Fetch failed for unknown reason"},
      {"no network", sdk::FetchOutcome::Kind::Success, true,
       "[Firebase Remote] Fetch failed for unknown reason"},
      {"invalid", sdk::FetchOutcome::Kind::Invalid, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh application for each row, so that log counts, call counts and switches do not carry
    // over from the row before.
    Relaunch(row.offline);
    // A server value that differs from the default: if a failed fetch were read back by mistake,
    // UseInter would turn false and AllSwitchesOn would fail.
    analytics().setServerValue("UseInter", "false");
    sdk::FetchOutcome outcome;
    outcome.kind = row.kind;
    analytics().scriptFetch(outcome);
    StartInit();
    Step(5);
    EXPECT_TRUE(AllSwitchesOn());
    EXPECT_FALSE(handle->firebaseRemoteLoaded);
    EXPECT_EQ(calls().count("RemoteConfig.activate"), 0u);
    if (row.line) {
      EXPECT_EQ(log().count(row.line), 1);
    } else {
      EXPECT_FALSE(log().containsPrefix("[Firebase Remote] "));
    }
    // The failure lines above appear although logDebug is off, so they do not depend on it.
    EXPECT_FALSE(FirebaseLine()) << "logDebug is off";
  }
}

TEST_F(FirebaseStart, UnavailableDependenciesStopEverythingAndAreLoggedOnlyInDebug) {
  sdk::DependencyOutcome outcome;
  outcome.status = sdk::DependencyStatus::UnavailableOther;
  analytics().scriptDependencies(outcome);
  // Scripted twice because the start-up runs twice below, and each run asks for the check.
  analytics().scriptDependencies(outcome);
  StartInit();
  Step(5);
  EXPECT_FALSE(FirebaseLine());
  // The status never leaves Initialing, so later analytics events would still be dropped.
  EXPECT_EQ(gunsim::FirebaseLogHandle::AnalyticStatus, FirebaseStatus::Initialing);
  EXPECT_EQ(calls().count("RemoteConfig.setDefaults"), 0u);
  EXPECT_EQ(calls().count("RemoteConfig.fetch"), 0u);

  // The same failure again, now with logDebug on, which should change nothing but the log.
  handle->logDebug = true;
  StartInit();
  Step(5);
  EXPECT_TRUE(log().contains("[Firebase] Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_EQ(calls().count("Analytics.defaultApp"), 0u);
  EXPECT_TRUE(AllSwitchesOn());
}

TEST_F(FirebaseStart, TheStartStepEndsAfterOneAndAHalfSecondsEvenWithoutAnAnswer) {
  sdk::DependencyOutcome never;
  // No status stands for a check that never answers.
  never.status = std::nullopt;
  analytics().scriptDependencies(never);
  engine::RoutineHandle running = StartInit();
  // 1.4 s is short of the 1.5 s limit and 1.6 s is past it.
  Advance(1.4);
  EXPECT_TRUE(running.isRunning());
  Advance(0.2);
  EXPECT_FALSE(running.isRunning());
  EXPECT_EQ(gunsim::FirebaseLogHandle::AnalyticStatus, FirebaseStatus::Initialing);
}

TEST_F(FirebaseStart, AHandleGoneBeforeTheAnswerIsLeftAlone) {
  sdk::DependencyOutcome late;
  late.latency = 1;
  analytics().scriptDependencies(late);
  StartInit();
  // Only the handle's object goes; the host that runs the routine stays. The handle pointer must
  // not be used after this, so the checks below go through the call log and the static Instance.
  engine::destroy(&handle->object());
  Advance(1.1);
  // Shows that the callback did fire, so the missing setDefaults call is due to the destroyed
  // handle and not to an answer that never came.
  EXPECT_EQ(calls().count("Analytics.dependenciesChecked"), 1u) << "the answer came";
  EXPECT_EQ(calls().count("RemoteConfig.setDefaults"), 0u);
  EXPECT_EQ(FirebaseHandle::Instance(), nullptr);
}

}  // namespace
