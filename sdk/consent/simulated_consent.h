// The consent stand-in: a simulated consent SDK behind ConsentSdk, live or stepped. Its state (status,
// whether ads are allowed, the privacy-options requirement) is kept in the data directory's
// "consent_state.json", so a second launch remembers the user's answer.
#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>

#include "sdk/common/stand_in.h"
#include "sdk/consent/consent_config.h"
#include "sdk/consent/consent_sdk.h"

namespace sdk {

enum class ConsentFormKind { Consent, PrivacyOptions };

class SimulatedConsent final : public ConsentSdk, public StandIn {
 public:
  SimulatedConsent(Mode mode, Environment environment, ConsentConfig config = {});
  ~SimulatedConsent() override;

  // ConsentSdk
  ConsentStatus consentStatus() const override;
  bool canRequestAds() const override;
  PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override;
  void reset() override;
  void update(const ConsentRequestParameters& parameters, ConsentCallback completion) override;
  void loadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
  void showPrivacyOptionsForm(ConsentCallback onDismissed) override;

  // --- Scripts (used before the configuration's outcomes) ---
  void setRegionRequiresConsent(bool required);
  void setDeclineAllowsAds(bool allows);
  void scriptUpdate(UpdateOutcome outcome);
  void scriptForm(FormOutcome outcome);
  void scriptPrivacyForm(FormOutcome outcome);
  // Answers the form on screen (one whose outcome is "ask"); false when none is waiting.
  bool answerForm(FormAnswer answer);

  // --- Inspection ---
  std::optional<ConsentFormKind> formShowing() const;
  std::optional<ConsentRequestParameters> lastRequest() const;
  std::filesystem::path stateFile() const;

 protected:
  CommandResult handleCommand(const std::vector<std::string>& words) override;

 private:
  void load();
  void persist();                       // under mutex_
  void applyAnswer(FormAnswer answer);  // under mutex_
  void showForm(ConsentFormKind kind, FormOutcome outcome, ConsentCallback callback);
  void finishForm(ConsentFormKind kind, std::optional<FormAnswer> answer, std::optional<FormError> error,
                  ConsentCallback callback);
  bool canRequestAdsLocked() const;

  ConsentConfig config_;
  mutable std::mutex mutex_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool adsAllowed_ = false;  // the user's answer when OBTAINED
  PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  std::deque<UpdateOutcome> updateScripts_;
  std::deque<FormOutcome> formScripts_;
  std::deque<FormOutcome> privacyScripts_;
  std::optional<ConsentRequestParameters> lastRequest_;
  std::optional<ConsentFormKind> showing_;
  ConsentCallback waiting_;  // the callback of a form waiting for answerForm()
};

}  // namespace sdk
