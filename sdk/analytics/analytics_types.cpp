// Names of the analytics SDK's enumerations.
#include "sdk/analytics/analytics_types.h"

#include <array>

namespace sdk {
namespace {
// Maps the SDK's enumerations to their names, and dependency names back to values. One table
// serves both directions for DependencyStatus, so a new status needs a row here and a larger array
// size.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kDependencyNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
  for (auto& [value, name] : kDependencyNames)
    if (value == status) return name;
  // Reached only by a value without a row in the table.
  return "UnavailableOther";
}

// The match is exact and case-sensitive, so "available" gives nullopt.
std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name) {
  for (auto& [value, known] : kDependencyNames)
    if (known == name) return value;
  return std::nullopt;
}

// The switch has no default, which lets compilers warn when a new enumerator isn't handled. The
// return after it covers values outside the enumeration.
std::string_view lastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  return "Pending";
}

std::string_view fetchFailureReasonName(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::Invalid:
      return "Invalid";
    case FetchFailureReason::Throttled:
      return "Throttled";
    case FetchFailureReason::Error:
      return "Error";
  }
  return "Error";
}

}  // namespace sdk
