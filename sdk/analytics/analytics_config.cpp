// Reading the analytics stand-in's settings.
#include "sdk/analytics/analytics_config.h"

#include <stdexcept>

namespace sdk {
namespace {

// Turns the analytics JSON block into an AnalyticsConfig, starting from the struct's defaults and
// overwriting what the block sets. The first wrong field ends the reading with an exception that
// names it, so a caller never gets a half-read configuration. Unknown keys are ignored.
[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw std::runtime_error("SDK configuration: analytics." + where + ": " + what);
}

double seconds(const nlohmann::json& json, const char* key, double fallback) {
  if (!json.contains(key)) return fallback;
  // Written as !(x >= 0) rather than x < 0 so that NaN is refused too.
  if (!json[key].is_number() || !(json[key].get<double>() >= 0)) bad(key, "must be seconds, 0 or more");
  return json[key].get<double>();
}

}  // namespace

// Matches exact lower-case words; callers turn nullopt into their own error text.
std::optional<FetchOutcome::Kind> fetchOutcomeKindFromWord(std::string_view word) {
  if (word == "success") return FetchOutcome::Kind::Success;
  if (word == "pending") return FetchOutcome::Kind::Pending;
  if (word == "throttled") return FetchOutcome::Kind::Throttled;
  if (word == "error") return FetchOutcome::Kind::Error;
  if (word == "invalid") return FetchOutcome::Kind::Invalid;
  if (word == "never") return FetchOutcome::Kind::Never;
  return std::nullopt;
}

AnalyticsConfig AnalyticsConfig::fromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw std::runtime_error("SDK configuration: analytics: must be an object");
  AnalyticsConfig c;
  c.dependencies.latency = seconds(json, "dependencyLatency", 0);
  if (json.contains("dependencyStatus")) {
    std::string name =
        json["dependencyStatus"].is_string() ? json["dependencyStatus"].get<std::string>() : "";
    // The word never has no DependencyStatus of its own. It becomes an empty optional, so it must
    // be handled before the name lookup, whose empty result means an error.
    if (name == "never") {
      c.dependencies.status = std::nullopt;
    } else {
      c.dependencies.status = dependencyStatusFromName(name);
      if (!c.dependencies.status)
        bad("dependencyStatus", "must be Available, one of the Unavailable... names, or never");
    }
  }
  c.setDefaultsLatency = seconds(json, "setDefaultsLatency", 0);
  c.activateLatency = seconds(json, "activateLatency", 0);
  c.fetch.latency = seconds(json, "fetchLatency", 0);
  // Without the key the struct's own default stays, 3600 seconds.
  c.fetch.throttleSeconds = seconds(json, "throttleSeconds", c.fetch.throttleSeconds);
  if (json.contains("fetchOutcome")) {
    auto kind = json["fetchOutcome"].is_string()
                    ? fetchOutcomeKindFromWord(json["fetchOutcome"].get<std::string>())
                    : std::nullopt;
    if (!kind) bad("fetchOutcome", "must be success, pending, throttled, error, invalid or never");
    c.fetch.kind = *kind;
  }
  if (json.contains("remoteValues")) {
    if (!json["remoteValues"].is_object()) bad("remoteValues", "must be an object of key: value");
    // Values are kept as text for getBoolean to interpret later: true becomes "true" and 1 becomes
    // "1". Null, arrays and nested objects are refused.
    for (auto& [key, value] : json["remoteValues"].items()) {
      if (value.is_string())
        c.remoteValues[key] = value.get<std::string>();
      else if (value.is_boolean() || value.is_number())
        c.remoteValues[key] = value.dump();
      else
        bad("remoteValues." + key, "must be true, false, a number or text");
    }
  }
  return c;
}

}  // namespace sdk
