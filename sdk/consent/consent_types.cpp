// Names of the consent SDK's enumerations.
#include "sdk/consent/consent_types.h"

namespace sdk {

// Maps the consent enumerations to fixed upper-case names and, for the two that are saved, back
// again. The reverse lookups compare against the forward names, so each spelling is written once.
// SimulatedConsent stores these names in its state file, so renaming one makes files saved earlier
// load as a fresh install.
std::string_view consentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "UNKNOWN";
    case ConsentStatus::NotRequired:
      return "NOTREQUIRED";
    case ConsentStatus::Required:
      return "REQUIRED";
    case ConsentStatus::Obtained:
      return "OBTAINED";
  }
  return "UNKNOWN";
}

// The match is exact: "REQUIRED" is found, "Required" gives nullopt. A new status must be added to
// this list as well as to the switch, or it could be saved but not read back.
std::optional<ConsentStatus> consentStatusFromName(std::string_view name) {
  for (auto status :
       {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Obtained})
    if (consentStatusName(status) == name) return status;
  return std::nullopt;
}

std::string_view privacyOptionsRequirementName(PrivacyOptionsRequirementStatus status) {
  switch (status) {
    case PrivacyOptionsRequirementStatus::Unknown:
      return "UNKNOWN";
    case PrivacyOptionsRequirementStatus::NotRequired:
      return "NOTREQUIRED";
    case PrivacyOptionsRequirementStatus::Required:
      return "REQUIRED";
  }
  return "UNKNOWN";
}

// Searches its own list in the same way, which must also grow with the enumeration.
std::optional<PrivacyOptionsRequirementStatus> privacyOptionsRequirementFromName(std::string_view name) {
  for (auto status : {PrivacyOptionsRequirementStatus::Unknown, PrivacyOptionsRequirementStatus::NotRequired,
                      PrivacyOptionsRequirementStatus::Required})
    if (privacyOptionsRequirementName(status) == name) return status;
  return std::nullopt;
}

std::string_view debugGeographyName(DebugGeography geography) {
  switch (geography) {
    case DebugGeography::Disabled:
      return "DISABLED";
    case DebugGeography::Eea:
      return "EEA";
    case DebugGeography::NotEea:
      return "NOT_EEA";
  }
  return "DISABLED";
}

}  // namespace sdk
