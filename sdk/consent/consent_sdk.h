// The consent SDK as the game sees it. Its callbacks arrive on the SDK's own thread, never inside the
// call that asked for them; an empty error means success.
#pragma once

#include <functional>
#include <optional>

#include "sdk/consent/consent_types.h"

namespace sdk {

using ConsentCallback = std::function<void(std::optional<FormError> error)>;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;

  virtual ConsentStatus consentStatus() const = 0;
  // Whether ads may be requested now (not required, or obtained with the user's agreement).
  virtual bool canRequestAds() const = 0;
  virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
  // Forgets the stored consent: the status goes back to UNKNOWN.
  virtual void reset() = 0;
  // Refreshes the consent information for this user's region (or the debug geography).
  virtual void update(const ConsentRequestParameters& parameters, ConsentCallback completion) = 0;
  // Shows the consent form when consent is required; the callback follows its dismissal, or comes
  // at once (on the SDK's thread) when no form is needed.
  virtual void loadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
  virtual void showPrivacyOptionsForm(ConsentCallback onDismissed) = 0;
};

}  // namespace sdk
