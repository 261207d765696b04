// Values of the consent SDK: the consent status, the privacy-options requirement, the update request
// with its debug settings, and form errors.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
// "UNKNOWN", "NOTREQUIRED", "REQUIRED", "OBTAINED".
std::string_view consentStatusName(ConsentStatus status);
std::optional<ConsentStatus> consentStatusFromName(std::string_view name);

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
// "UNKNOWN", "NOTREQUIRED", "REQUIRED".
std::string_view privacyOptionsRequirementName(PrivacyOptionsRequirementStatus status);
std::optional<PrivacyOptionsRequirementStatus> privacyOptionsRequirementFromName(std::string_view name);

enum class DebugGeography { Disabled, Eea, NotEea };
std::string_view debugGeographyName(DebugGeography geography);

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
  int code = 0;
  std::string message;
};

}  // namespace sdk
