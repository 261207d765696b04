// The analytics stand-in's settings and scripted outcomes: the dependency check, the fetch and the
// service's remote values, read from the "analytics" block of the live configuration file.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/analytics/analytics_types.h"

namespace sdk {

struct DependencyOutcome {
  std::optional<DependencyStatus> status = DependencyStatus::Available;  // nullopt: never answers
  double latency = 0;
};

struct FetchOutcome {
  enum class Kind { Success, Pending, Throttled, Error, Invalid, Never };
  Kind kind = Kind::Success;
  double latency = 0;
  double throttleSeconds = 3600;  // Throttled: how long from now the throttle lasts
};

// "success", "pending", "throttled", "error", "invalid", "never".
std::optional<FetchOutcome::Kind> fetchOutcomeKindFromWord(std::string_view word);

struct AnalyticsConfig {
  DependencyOutcome dependencies;
  FetchOutcome fetch;
  double setDefaultsLatency = 0;
  double activateLatency = 0;
  // The service's values, as text (true/false for the switches).
  std::map<std::string, std::string> remoteValues;

  // Reads the "analytics" block; throws std::runtime_error naming the wrong field.
  static AnalyticsConfig fromJson(const nlohmann::json& json);
};

}  // namespace sdk
