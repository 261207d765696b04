// Gathering consent with the stepped consent stand-in: the roads through the update and the form with
// their log lines, the bounded wait for a silent SDK, a stored answer of an earlier launch, a second
// gathering while one runs, the continuation that runs once, and the privacy-options form.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/thread.h"
#include "engine/core/time.h"
#include "engine/device/network_service.h"
#include "engine/ui/button.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "framework/helpers/helpers.h"
#include "sdk/sdks.h"
#include "services/consent/ump.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::OnceRoutine;
using gunsim::UMP;
using Outcome = sdk::FormOutcome::Kind;

class ConsentGathering : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Build();
  }
  // Kept apart from SetUp because it has to run again after restartApp(): ump and host are raw
  // pointers and must point at components of the new launch.
  void Build() {
    engine::createObject("MainThreadDispatcher")->addComponent<gunsim::MainThreadDispatcher>();
    ump = engine::createObject("UMP")->addComponent<UMP>();
    host = engine::createObject("Host")->addComponent<Host>();
  }
  sdk::SimulatedConsent& consent() { return app().service<sdk::Sdks>().standIns().simulatedConsent(); }
  std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const auto& record : app().service<sdk::Sdks>().standIns().callLog().all())
      if (record.sdk == "consent" && record.kind == sdk::CallKind::Call) names.push_back(record.name);
    return names;
  }
  // The UMP lines logged so far, in order.
  std::vector<std::string> umpLines() {
    std::vector<std::string> out;
    // rfind with start position 0 can match only at the beginning of the text, which makes this a
    // prefix test: a line with "UMP " further in is not taken.
    for (const auto& line : log().lines())
      if (line.text.rfind("UMP ", 0) == 0) out.push_back(line.text);
    return out;
  }
  // The start call already runs the routine's first step, so the handle it returns may belong to a
  // gathering that has ended. A null continuation is the plain gathering, which keeps the stored
  // consent.
  engine::RoutineHandle Gather(std::shared_ptr<OnceRoutine> continuation = nullptr) {
    return host->startRoutine(ump->DOGatherConsent(std::move(continuation)));
  }
  // Runs frames until the gathering ends; the number of frames it took, or -1 after `limit`.
  int StepUntilEnded(const engine::RoutineHandle& gathering, int limit = 600) {
    // The check comes before the step, so 0 means the routine had ended inside the start call.
    // Expecting at least 1 therefore rules out both an immediate end and the -1 of a timeout.
    for (int frame = 0; frame <= limit; ++frame) {
      if (!gathering.isRunning()) return frame;
      Step();
    }
    return -1;
  }
  // A continuation that counts its runs, as the start-up's: one action, then one frame.
  std::shared_ptr<OnceRoutine> CountingContinuation() {
    // Each call makes a new OnceRoutine, but all of them add to the one continuationRuns. With two
    // gatherings a count of 1 thus also shows that the second one's continuation stayed unused.
    return OnceRoutine::Make(gunsim::Helpers::ActionWrapper([this] { ++continuationRuns; }));
  }

  struct Host : engine::Component {};
  UMP* ump = nullptr;
  Host* host = nullptr;
  int continuationRuns = 0;
};

TEST_F(ConsentGathering, OutsideTheConsentRegionTheUpdateAllowsAdsAndTheRoutineEndsOnceItHasAnswered) {
  engine::RoutineHandle gathering = Gather();
  EXPECT_TRUE(gathering.isRunning());
  EXPECT_TRUE(ump->IsChecking());
  // The update's answer does not arrive inside the start call, so at least one frame has to pass.
  EXPECT_GE(StepUntilEnded(gathering), 1);
  EXPECT_TRUE(UMP::CanRequestAds());
  EXPECT_FALSE(ump->IsChecking());
  EXPECT_FALSE(ump->HasUnknownError);
  EXPECT_EQ(umpLines(), (std::vector<std::string>{
                            "UMP UNKNOWN --> UPDATE",
                            "UMP UNKNOWN --> WAIT!",
                            "UMP Update NOTREQUIRED -- Consent has already been gathered or not required",
                            "UMP NOTREQUIRED",
                        }));
  // A single call: without a continuation there is no reset, and a status other than REQUIRED asks
  // for no form.
  EXPECT_EQ(callNames(), (std::vector<std::string>{"ConsentInformation.update"}));
}

// What the user does with the consent form, and what the gathering then reports.
struct FormCase {
  const char* name;
  sdk::FormOutcome outcome;
  // Not the same as the status in formLine: Decline ends as OBTAINED and still allows no ads,
  // while Dismiss allows none either but leaves the status at REQUIRED.
  bool canRequestAds;
  const char* formLine;  // the form callback's line
  // True only when the form itself fails; declining or dismissing it is an ordinary answer.
  bool unknownError;
};

// Adds the parameter to the fixture. Each FormCase runs as a test of its own with a newly set-up
// app, so no consent is carried from one answer to the next.
class ConsentForm : public ConsentGathering, public testing::WithParamInterface<FormCase> {};

TEST_P(ConsentForm, TheFormShowsWhenRequiredAndTheGatheringEndsWithItsAnswer) {
  const FormCase& c = GetParam();
  // Region and form are scripted before Gather(), since the start call already sends the update.
  consent().setRegionRequiresConsent(true);
  consent().scriptForm(c.outcome);
  engine::RoutineHandle gathering = Gather();
  EXPECT_GE(StepUntilEnded(gathering), 1);
  EXPECT_EQ(UMP::CanRequestAds(), c.canRequestAds);
  EXPECT_EQ(ump->HasUnknownError, c.unknownError);
  EXPECT_FALSE(ump->IsChecking());
  const std::vector<std::string> lines = umpLines();
  // An assertion that stops the test, because lines[2] and lines[3] would otherwise be read past
  // the end of a shorter vector.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "UMP REQUIRED --> LOAD AND SHOW ConsentForm If Required");
  EXPECT_EQ(lines[3], c.formLine);
  EXPECT_EQ(callNames(), (std::vector<std::string>{"ConsentInformation.update",
                                                   "ConsentForm.loadAndShowConsentFormIfRequired"}));
}

// The lambda turns each case's name into the last part of the test name, as in
// Answers/ConsentForm.<test>/Grant. GoogleTest needs these suffixes to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentForm,
    testing::Values(
        FormCase{"Grant", {Outcome::Grant, {}, 0.5}, true, "UMP OBTAINED --> LOAD AND SHOW SUCCESS", false},
        FormCase{
            "Decline", {Outcome::Decline, {}, 0.5}, false, "UMP OBTAINED --> LOAD AND SHOW SUCCESS", false},
        FormCase{
            "Dismiss", {Outcome::Dismiss, {}, 0.5}, false, "UMP REQUIRED --> LOAD AND SHOW SUCCESS", false},
        FormCase{"Error",
                 {Outcome::Error, "Form unavailable.", 0},
                 false,
                 "UMP REQUIRED --> Form unavailable.",
                 true}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST_F(ConsentGathering, AFormLeftOnScreenHoldsTheGatheringUntilTheUserAnswers) {
  consent().setRegionRequiresConsent(true);
  // Ask leaves the decision to the test: the form stays up, seen through formShowing(), until
  // answerForm() supplies an answer.
  consent().scriptForm({Outcome::Ask, {}, 0});
  engine::RoutineHandle gathering = Gather();
  Advance(10);
  EXPECT_TRUE(gathering.isRunning());
  EXPECT_TRUE(consent().formShowing().has_value());
  ASSERT_TRUE(consent().answerForm(sdk::FormAnswer::Grant));
  // The small limit makes this a check of promptness as well: the routine must be found ended
  // after one to five frames from the answer.
  EXPECT_GE(StepUntilEnded(gathering, 5), 1);
  EXPECT_TRUE(UMP::CanRequestAds());
}

// A consent SDK that never answers: the gathering gives up after 15 s of unscaled time, also while the
// time scale is 0, and goes on with what the SDK allows then.
TEST_F(ConsentGathering, ASilentSdkIsWaitedForFifteenSecondsOfRealTimeThenTheGatheringGoesOn) {
  consent().scriptUpdate({sdk::UpdateOutcome::Kind::Never, {}, 0});
  // Scaled time stands still at 0, so a wait measured on it would never run out; only unscaled
  // time can end this one.
  engine::Time::setTimeScale(0);
  engine::RoutineHandle gathering = Gather();
  // 14.9 s is just short of the limit and 14.9 + 0.2 = 15.1 s just past it. The two checks pin the
  // 15 s from both sides and leave room for whole frames.
  Advance(14.9);
  EXPECT_TRUE(gathering.isRunning());
  Advance(0.2);
  EXPECT_FALSE(gathering.isRunning());
  EXPECT_FALSE(UMP::CanRequestAds());
  EXPECT_TRUE(log().contains(
      engine::LogLevel::Warning,
      "UMP UNKNOWN --> no answer from the consent SDK in 15 s; going on with ads not allowed"));
  // After the warning the routine still closes with its usual status line, here UNKNOWN because no
  // answer changed the status.
  EXPECT_EQ(umpLines().back(), "UMP UNKNOWN");
}

TEST_F(ConsentGathering, AFailedUpdateEndsTheGatheringWithTheSdksMessage) {
  // The update fails because of the device's reachability, so no update outcome is scripted here.
  app().service<engine::NetworkService>().setReachability(engine::NetworkReachability::NotReachable);
  engine::RoutineHandle gathering = Gather();
  EXPECT_GE(StepUntilEnded(gathering), 1);
  EXPECT_TRUE(ump->HasUnknownError);
  EXPECT_FALSE(ump->IsChecking());
  EXPECT_FALSE(UMP::CanRequestAds());
  EXPECT_TRUE(
      log().contains(engine::LogLevel::Error, "UMP UNKNOWN --> Network error: the device is offline."));
}

TEST_F(ConsentGathering, ConsentStoredByAnEarlierLaunchEndsTheRoutineInItsFirstStep) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Grant, {}, 0});
  // The first launch gathers and stores the grant that the second launch is to find.
  EXPECT_GE(StepUntilEnded(Gather()), 1);
  restartApp();
  Build();
  log().clear();
  // Set again for the new launch, so that the stored grant, and not a region without consent
  // rules, is what makes the form unnecessary.
  consent().setRegionRequiresConsent(true);

  engine::RoutineHandle gathering = Gather();
  // The status is already OBTAINED when the routine looks at it, so there is nothing to wait for.
  // The update it has sent goes on without it, and that answer, some frames later, is what clears
  // IsChecking().
  EXPECT_FALSE(gathering.isRunning()) << "ended inside the start call";
  EXPECT_TRUE(ump->IsChecking()) << "until the update answers";
  EXPECT_EQ(umpLines(),
            (std::vector<std::string>{"UMP OBTAINED --> UPDATE", "UMP OBTAINED --> WAIT!", "UMP OBTAINED"}));
  Step(3);
  EXPECT_FALSE(ump->IsChecking());
  EXPECT_TRUE(log().contains("UMP Update OBTAINED -- Consent has already been gathered or not required"));
}

TEST_F(ConsentGathering, ASecondGatheringWhileOneRunsOnlyLogsAndLeavesTheFirstAlone) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Grant, {}, 1});
  engine::RoutineHandle first = Gather(CountingContinuation());
  // Two frames are enough for the update to answer but not for the form to finish, so the second
  // gathering meets the status REQUIRED, as its error line shows.
  Step(2);
  engine::RoutineHandle second = Gather(CountingContinuation());
  EXPECT_FALSE(second.isRunning());
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, "UMP REQUIRED CHECKING"));
  EXPECT_GE(StepUntilEnded(first), 1);
  EXPECT_EQ(continuationRuns, 1) << "the first gathering's continuation, once";
  const std::vector<std::string> calls = callNames();
  // Two update calls would mean that the refused gathering had still reached the SDK.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ConsentInformation.update"), 1);
}

// With a continuation the stored consent is reset first, and when the update allows ads the
// continuation is started from two places (the update's hand-over and the routine's end) yet runs once.
TEST_F(ConsentGathering, AContinuationResetsTheConsentFirstAndRunsOnce) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Grant, {}, 0});
  // A complete gathering first, so that there is a stored OBTAINED for the reset to erase.
  EXPECT_GE(StepUntilEnded(Gather()), 1);
  // Without the consent region the update alone allows ads, which is the case in which both places
  // start the continuation.
  consent().setRegionRequiresConsent(false);
  log().clear();

  std::shared_ptr<OnceRoutine> continuation = CountingContinuation();
  engine::RoutineHandle gathering = Gather(continuation);
  EXPECT_EQ(umpLines().front(), "UMP UNKNOWN --> UPDATE") << "the stored OBTAINED was forgotten";
  EXPECT_GE(StepUntilEnded(gathering), 1);
  // A few more frames, so that a second run of the continuation would have time to show in the
  // count.
  Step(3);
  EXPECT_TRUE(continuation->Started());
  EXPECT_EQ(continuationRuns, 1);
  const std::vector<std::string> calls = callNames();
  // The list still holds the calls of the first gathering, so only its tail is compared: the reset
  // has to come right before the update. The assertion keeps size() - 2, an unsigned value, from
  // wrapping round.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "ConsentInformation.reset");
  EXPECT_EQ(calls.back(), "ConsentInformation.update");
}

TEST_F(ConsentGathering, AContinuationDoesNotRunWhileAdsMayNotBeRequested) {
  consent().setRegionRequiresConsent(true);
  // Decline ends with the status OBTAINED, so this shows that the continuation depends on
  // CanRequestAds() and not on the status.
  consent().scriptForm({Outcome::Decline, {}, 0});
  std::shared_ptr<OnceRoutine> continuation = CountingContinuation();
  EXPECT_GE(StepUntilEnded(Gather(continuation)), 1);
  Step(3);
  EXPECT_FALSE(continuation->Started());
  EXPECT_EQ(continuationRuns, 0);
}

TEST_F(ConsentGathering, WithoutAnInstanceTheGatheringRaisesTheSetUpFault) {
  engine::Routine gathering = ump->DOGatherConsent(nullptr);  // made now, its first step runs at the start
  engine::destroy(&ump->object());
  // The object goes away with the frame, not inside destroy(). From here on ump dangles and must
  // not be used; the checks go through UMP::Instance().
  Step();
  ASSERT_EQ(UMP::Instance(), nullptr);
  // Host is still alive and can start the routine although its UMP is gone. The fault does not
  // come out of this call: it ends the routine and is found below as an Exception line in the log.
  EXPECT_FALSE(host->startRoutine(std::move(gathering)).isRunning());
  bool reported = false;
  for (const auto& line : log().lines())
    reported |= line.level == engine::LogLevel::Exception &&
                line.text.find("UMP AdmobConsentController NULL") != std::string::npos;
  EXPECT_TRUE(reported);
  EXPECT_TRUE(callNames().empty());
}

TEST_F(ConsentGathering, TheDebugGeographyGoesWithTheRequestAndDecidesTheRegion) {
  // No setRegionRequiresConsent() in this test: the REQUIRED line at the end can only come from
  // the geography sent with the request.
  ump->debugGeography = sdk::DebugGeography::Eea;
  ump->testDeviceIds = {"333422B3F7088CEC57E7E9C24342C760"};
  consent().scriptForm({Outcome::Grant, {}, 0});
  EXPECT_GE(StepUntilEnded(Gather()), 1);
  const std::optional<sdk::ConsentRequestParameters> request = consent().lastRequest();
  // Both optionals are checked before the reads below go through them.
  ASSERT_TRUE(request && request->debugSettings);
  EXPECT_FALSE(request->tagForUnderAgeOfConsent);
  EXPECT_EQ(request->debugSettings->geography, sdk::DebugGeography::Eea);
  EXPECT_EQ(request->debugSettings->testDeviceHashedIds, ump->testDeviceIds);
  EXPECT_TRUE(log().contains("UMP REQUIRED --> LOAD AND SHOW ConsentForm If Required"));
}

TEST_F(ConsentGathering, ThePrivacyOptionsFormReportsOnTheMainThreadAndSetsTheButton) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Grant, {}, 0});
  EXPECT_GE(StepUntilEnded(Gather()), 1);
  engine::Button* button = engine::createObject("Privacy")->addComponent<engine::Button>();
  // Turned off first, so that the true expected below must have been set by the call.
  button->setInteractable(false);

  std::vector<std::optional<std::string>> answers;
  bool onMain = false;
  consent().scriptPrivacyForm({Outcome::Dismiss, {}, 0});
  // The callback gets an empty optional on success and the message on failure. It runs in a later
  // frame and captures locals by reference, so they have to outlive the Step() below.
  ump->ShowPrivacyOptionsForm(button, [&](std::optional<std::string> error) {
    answers.push_back(error);
    onMain = engine::isMainThread();
  });
  Step(3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].has_value());
  EXPECT_TRUE(onMain);
  EXPECT_TRUE(button->interactable()) << "the privacy options are required in the consent region";
  EXPECT_TRUE(log().contains("UMP Showing privacy options form..."));
  EXPECT_TRUE(log().contains("UMP Showing privacy options form - SUCCESS"));

  consent().scriptPrivacyForm({Outcome::Error, "No form.", 0});
  // A null button is allowed: the form still reports its answer, and there is just no button to
  // set.
  ump->ShowPrivacyOptionsForm(nullptr, [&](std::optional<std::string> error) { answers.push_back(error); });
  Step(3);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], std::optional<std::string>("No form."));
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, "UMP Showing privacy options form - ERROR No form."));
}

TEST_F(ConsentGathering, TheResetButtonForgetsTheStoredConsent) {
  consent().setRegionRequiresConsent(true);
  consent().scriptForm({Outcome::Grant, {}, 0});
  EXPECT_GE(StepUntilEnded(Gather()), 1);
  engine::SceneObject* object = engine::createObject("UMP2");
  engine::Button* reset = engine::createObject("Reset")->addComponent<engine::Button>();
  // The fixture's UMP is removed and a frame is run, so that the one made below is the only
  // instance.
  engine::destroy(&ump->object());
  Step();
  {
    // The button is assigned inside the scope, so the new UMP already has it when its creation is
    // completed at the scope's end.
    engine::ConstructionScope scope(world());
    object->addComponent<UMP>()->buttonReset = reset;
  }
  reset->press();
  // Read without a Step() in between: the reset takes effect inside press().
  EXPECT_EQ(consent().consentStatus(), sdk::ConsentStatus::Unknown);
  EXPECT_FALSE(UMP::CanRequestAds());
}

}  // namespace
