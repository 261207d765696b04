// Values of the analytics and remote-config SDK: the dependency status, the last fetch's information,
// remote defaults and event parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/clock.h"

namespace sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
// The status's own name, e.g. "Available", "UnavailableOther".
std::string_view dependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
std::string_view lastFetchStatusName(LastFetchStatus status);
std::string_view fetchFailureReasonName(FetchFailureReason reason);

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;             // no fetch has ended yet
  FetchFailureReason failureReason = FetchFailureReason::Error;  // meaningful when status is Failure
  engine::UtcTime throttledEndTime{};                            // meaningful when throttled
  engine::UtcTime fetchTime{};                                   // when the last successful fetch ended
};

// The SDK's default application object, which brings the service up.
struct AnalyticsApp {
  std::string name = "[DEFAULT]";
};

// Remote defaults in the order they are registered.
using RemoteDefaults = std::vector<std::pair<std::string, bool>>;

// One event parameter: a name with a text or a signed 64-bit integer.
struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t> value;

  static EventParameter text(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
  }
  static EventParameter integer(std::string name, int64_t value) { return {std::move(name), value}; }
};

}  // namespace sdk
