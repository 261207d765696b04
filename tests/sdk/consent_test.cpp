// The consent stand-in in stepped mode: regions, forms, errors, threads and the remembered state.
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/consent/simulated_consent.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

class ConsentTest : public ::testing::Test {
 protected:
  std::unique_ptr<SimulatedConsent> make(ConsentConfig config = {}) {
    return std::make_unique<SimulatedConsent>(Mode::Stepped, t.env(), config);
  }
  // Runs one call that takes a ConsentCallback and returns what it answered ("ok" or the message).
  template <class Call>
  std::string answer(SimulatedConsent& consent, Call call) {
    // The starting text doubles as a marker: it must still be there when the call returns, which
    // shows that the callback was not run inside it. It is also what the caller gets if the
    // delivery brings no answer.
    std::string result = "no answer";
    call([&](std::optional<FormError> error) {
      result = error ? error->message : "ok";
      threads.push_back(std::this_thread::get_id());
    });
    EXPECT_EQ(result, "no answer") << "never inside the call";
    consent.deliverAll();
    return result;
  }
  std::string update(SimulatedConsent& consent, ConsentRequestParameters p = {}) {
    return answer(consent, [&](ConsentCallback cb) { consent.update(p, cb); });
  }
  // Runs one delivery only, so a form scripted as Ask would come back as "no answer" and stay on
  // screen.
  std::string showIfRequired(SimulatedConsent& consent) {
    return answer(consent, [&](ConsentCallback cb) { consent.loadAndShowConsentFormIfRequired(cb); });
  }

  sdk_test::TestEnv t;
  std::vector<std::thread::id> threads;
};

TEST_F(ConsentTest, OutsideTheConsentRegionsAdsMayBeRequestedAfterTheUpdate) {
  auto consent = make();
  // Before the first update the region is not known to the caller, so the status is Unknown and
  // ads are held back.
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(consent->canRequestAds());
  EXPECT_EQ(update(*consent), "ok");
  EXPECT_EQ(threads.back(), consent->workerThreadId());
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::NotRequired);
  EXPECT_TRUE(consent->canRequestAds());
  EXPECT_EQ(consent->privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);
  EXPECT_EQ(showIfRequired(*consent), "ok") << "no form is needed; the dismissal still comes from the worker";
  EXPECT_EQ(threads.back(), consent->workerThreadId());
  EXPECT_FALSE(consent->formShowing());
}

TEST_F(ConsentTest, InTheConsentRegionTheUsersAnswerDecides) {
  struct Case {
    FormOutcome::Kind kind;
    bool declineAllows;
    ConsentStatus status;
    bool ads;
  };
  // Declining also ends in Obtained, since the user has answered; only the configuration decides
  // whether ads are then allowed. Dismissing is no answer, so the status stays Required.
  const std::vector<Case> cases = {
      {FormOutcome::Kind::Grant, false, ConsentStatus::Obtained, true},
      {FormOutcome::Kind::Decline, false, ConsentStatus::Obtained, false},
      {FormOutcome::Kind::Decline, true, ConsentStatus::Obtained, true},
      {FormOutcome::Kind::Dismiss, false, ConsentStatus::Required, false},
  };
  for (const auto& c : cases) {
    // A new environment for each case: with a shared directory, the Obtained stored by the first
    // case would be remembered by the next and its update would not end in Required.
    sdk_test::TestEnv fresh;
    ConsentConfig config;
    config.regionRequiresConsent = true;
    config.declineAllowsAds = c.declineAllows;
    SimulatedConsent consent(Mode::Stepped, fresh.env(), config);
    update(consent);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
    EXPECT_EQ(consent.privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    // Set before the form is requested, because the script decides what that request does.
    consent.scriptForm({c.kind, {}, 0});
    EXPECT_EQ(showIfRequired(consent), "ok");
    EXPECT_EQ(consent.consentStatus(), c.status) << int(c.kind);
    EXPECT_EQ(consent.canRequestAds(), c.ads) << int(c.kind);
  }
}

TEST_F(ConsentTest, AFormMayWaitForItsAnswerFailOrNeverClose) {
  ConsentConfig config;
  config.regionRequiresConsent = true;
  auto consent = make(config);
  update(*consent);

  // Ask puts the form on screen and leaves it there until answerForm is called, so one deliverAll
  // shows it without answering.
  consent->scriptForm({FormOutcome::Kind::Ask, {}, 0});
  std::string result = "no answer";
  consent->loadAndShowConsentFormIfRequired([&](auto error) { result = error ? error->message : "ok"; });
  consent->deliverAll();
  EXPECT_EQ(consent->formShowing(), ConsentFormKind::Consent);
  EXPECT_EQ(result, "no answer") << "the wait has no time limit";
  EXPECT_TRUE(consent->answerForm(FormAnswer::Grant));
  // A form takes one answer. The second call finds none waiting and returns false, even though the
  // first answer has not been delivered yet.
  EXPECT_FALSE(consent->answerForm(FormAnswer::Grant));
  consent->deliverAll();
  EXPECT_EQ(result, "ok");
  EXPECT_TRUE(consent->canRequestAds());

  // Forgets the granted consent; without this, the stored answer would make the next form
  // unnecessary and its scripted error would not show.
  consent->reset();
  update(*consent);
  consent->scriptForm({FormOutcome::Kind::Error, "Form unavailable", 0});
  EXPECT_EQ(showIfRequired(*consent), "Form unavailable");
  // A failed form leaves the requirement open, so the user can be asked again.
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required);

  consent->scriptForm({FormOutcome::Kind::Never, {}, 0});
  consent->loadAndShowConsentFormIfRequired([&](auto) { ADD_FAILURE() << "a 'never' form answers nothing"; });
  EXPECT_EQ(consent->pendingCount(), 0u);
}

TEST_F(ConsentTest, AFormRequestedWhileAnotherIsOnScreenIsRefusedAndTheFirstStillAnswers) {
  ConsentConfig config;
  config.regionRequiresConsent = true;
  auto consent = make(config);
  update(*consent);
  std::vector<std::string> answers;
  // Builds a labelled callback for each request. The label is copied into the inner lambda because
  // the parameter is gone by the time the callback runs, while all callbacks write to the one
  // shared list.
  auto note = [&](std::string who) {
    return [&answers, who](std::optional<FormError> error) {
      answers.push_back(who + ": " + (error ? error->message : "ok"));
    };
  };
  consent->scriptForm({FormOutcome::Kind::Ask, {}, 0});
  consent->loadAndShowConsentFormIfRequired(note("first"));
  consent->deliverAll();
  ASSERT_EQ(consent->formShowing(), ConsentFormKind::Consent);

  // Whatever the second request's own outcome would be, it cannot show over the first.
  consent->scriptForm({FormOutcome::Kind::Ask, {}, 0});
  consent->scriptForm({FormOutcome::Kind::Grant, {}, 0});
  consent->loadAndShowConsentFormIfRequired(note("second"));
  consent->loadAndShowConsentFormIfRequired(note("third"));
  // The privacy form shares the screen with the consent form, so it is refused in the same way.
  consent->showPrivacyOptionsForm(note("privacy"));
  consent->deliverAll();
  const std::string busy = "Another form is already on screen.";
  // The first request is missing from the list because its form is still waiting; the refusals
  // arrive in the order of the requests.
  EXPECT_EQ(answers, (std::vector<std::string>{"second: " + busy, "third: " + busy, "privacy: " + busy}));
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required) << "the refused grant changed nothing";
  EXPECT_EQ(consent->formShowing(), ConsentFormKind::Consent);

  EXPECT_TRUE(consent->answerForm(FormAnswer::Decline));
  consent->deliverAll();
  EXPECT_EQ(answers.back(), "first: ok") << "every request gets its one answer";
  EXPECT_FALSE(consent->formShowing());
}

TEST_F(ConsentTest, APrivacyFormScriptWaitsForAFormThatIsRequired) {
  auto consent = make();
  update(*consent);
  // The request below is refused because no form is required, and that refusal must not use up the
  // script. The error then appears once the region requires consent.
  consent->scriptPrivacyForm({FormOutcome::Kind::Error, "scripted", 0});
  EXPECT_EQ(answer(*consent, [&](ConsentCallback cb) { consent->showPrivacyOptionsForm(cb); }),
            "The privacy options form is not required.");
  consent->setRegionRequiresConsent(true);
  update(*consent);
  EXPECT_EQ(answer(*consent, [&](ConsentCallback cb) { consent->showPrivacyOptionsForm(cb); }), "scripted")
      << "the script was kept for the first form that shows";
}

TEST_F(ConsentTest, UpdateErrorsOfflineAndDebugGeography) {
  auto consent = make();
  // A failed update leaves the status at Unknown instead of guessing a region.
  consent->scriptUpdate({UpdateOutcome::Kind::Error, "offline", 0});
  EXPECT_EQ(update(*consent), "offline");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);

  t.online = false;
  // Only failure is checked here, so the wording of the offline message may change freely.
  EXPECT_NE(update(*consent), "ok");
  t.online = true;

  ConsentRequestParameters eea;
  // The configured region needs no consent, so Required can only come from this setting.
  eea.debugSettings = ConsentDebugSettings{DebugGeography::Eea, {"HASHED-1", "HASHED-2"}};
  EXPECT_EQ(update(*consent, eea), "ok");
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required) << "the debug geography wins over the region";
  auto calls = consent->callLog().named("ConsentInformation.update");
  // The scripted error and the offline attempt are recorded as well, which puts the request with
  // debug settings at index 2.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].args,
            (std::vector<std::string>{"underAge=false", "geography=EEA", "testDevices=[HASHED-1,HASHED-2]"}));
  ASSERT_TRUE(consent->lastRequest());
  EXPECT_EQ(consent->lastRequest()->debugSettings->testDeviceHashedIds.size(), 2u);

  consent->scriptUpdate({UpdateOutcome::Kind::Never, {}, 0});
  consent->update({}, [](auto) { ADD_FAILURE() << "a 'never' update answers nothing"; });
  consent->deliverAll();
}

TEST_F(ConsentTest, ASecondLaunchRemembersTheAnswerAndResetForgetsIt) {
  ConsentConfig config;
  config.regionRequiresConsent = true;
  {
    auto first = make(config);
    update(*first);
    showIfRequired(*first);  // granted by default
    EXPECT_TRUE(first->canRequestAds());
  }
  auto second = make(config);
  EXPECT_EQ(second->consentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(second->canRequestAds()) << "known before any update";
  update(*second);
  EXPECT_EQ(second->consentStatus(), ConsentStatus::Obtained) << "an update keeps the stored answer";
  second->reset();
  EXPECT_EQ(second->consentStatus(), ConsentStatus::Unknown);
  auto third = make(config);
  EXPECT_EQ(third->consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(third->canRequestAds());
}

TEST_F(ConsentTest, AnUnreadableStateFileCountsAsAFirstLaunch) {
  { std::ofstream(t.dir.path() / "consent_state.json") << "{\"status\": \"MAYBE\""; }
  auto consent = make();
  EXPECT_EQ(consent->consentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentTest, PrivacyOptionsFormNeedsTheRequirement) {
  auto consent = make();
  update(*consent);
  EXPECT_EQ(answer(*consent, [&](ConsentCallback cb) { consent->showPrivacyOptionsForm(cb); }),
            "The privacy options form is not required.");
  consent->setRegionRequiresConsent(true);
  update(*consent);
  // With no script set, the required privacy form closes without an error.
  EXPECT_EQ(answer(*consent, [&](ConsentCallback cb) { consent->showPrivacyOptionsForm(cb); }), "ok");
  consent->scriptPrivacyForm({FormOutcome::Kind::Error, "no form", 0});
  EXPECT_EQ(answer(*consent, [&](ConsentCallback cb) { consent->showPrivacyOptionsForm(cb); }), "no form");
}

TEST_F(ConsentTest, CommandsScriptTheSameRoads) {
  auto consent = make();
  // The last line delays the next update by one second, which the steps below rely on.
  for (const char* line : {"region eea", "form ask", "update ok 1"})
    ASSERT_TRUE(consent->command(line).ok) << line;
  std::string result = "none";
  consent->update({}, [&](auto error) { result = error ? error->message : "ok"; });
  // The reply is the number of callbacks delivered: 0 while the clock stands still, although one
  // update is waiting.
  EXPECT_EQ(consent->command("deliver due").message, "0");
  t.clock->advance(1);
  consent->deliverDue();
  EXPECT_EQ(consent->command("status").message, "REQUIRED noads privacy=REQUIRED");
  consent->loadAndShowConsentFormIfRequired(
      [&](auto error) { result = error ? error->message : "dismissed"; });
  consent->deliverAll();
  // A word it does not know is refused without closing the form, so the valid answer that follows
  // still finds it.
  EXPECT_FALSE(consent->command("answer maybe").ok);
  EXPECT_TRUE(consent->command("answer decline").ok);
  consent->deliverAll();
  EXPECT_EQ(result, "dismissed");
  // Declined counts as obtained, and ads stay off because the configuration was not told to allow
  // them after a refusal.
  EXPECT_EQ(consent->command("status").message, "OBTAINED noads privacy=REQUIRED");
  // The quotes keep the two words together as one message, which the callback then returns whole.
  EXPECT_TRUE(consent->command("update error \"No network\"").ok);
  consent->update({}, [&](auto error) { result = error ? error->message : "ok"; });
  consent->deliverAll();
  EXPECT_EQ(result, "No network");
  EXPECT_FALSE(consent->command("region mars").ok);
}

}  // namespace
