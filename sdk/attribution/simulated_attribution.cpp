// The attribution stand-in.
#include "sdk/attribution/simulated_attribution.h"

#include "sdk/common/utc_text.h"

namespace sdk {

std::string_view mediationNetworkName(MediationNetwork network) {
  switch (network) {
    case MediationNetwork::Custom:
      return "Custom";
    case MediationNetwork::AdMob:
      return "AdMob";
  }
  return "Custom";
}

SimulatedAttribution::SimulatedAttribution(Mode mode, Environment environment)
    : StandIn("attribution", mode, std::move(environment)),
      keySetting_(readDeveloperKey(this->environment().dataDirectory)),
      revenueFile_(this->environment().dataDirectory / "ad_revenue.jsonl") {}

SimulatedAttribution::~SimulatedAttribution() { stopWorker(); }

void SimulatedAttribution::startAdRevenueTracking() {
  recordCall("Attribution.startAdRevenueTracking");
  std::lock_guard lock(mutex_);
  ++starts_;
}

void SimulatedAttribution::logAdRevenue(const std::string& monetizationNetwork,
                                        MediationNetwork mediationNetwork, const std::string& currencyCode,
                                        double revenue,
                                        const std::map<std::string, std::string>& additionalParameters) {
  std::string revenueText = nlohmann::json(revenue).dump();
  recordCall("Attribution.logAdRevenue",
             {monetizationNetwork, std::to_string(int(mediationNetwork)), currencyCode, revenueText,
              std::to_string(additionalParameters.size())});
  RevenueReport report{
      monetizationNetwork, mediationNetwork, currencyCode, revenue, additionalParameters, false};
  {
    std::lock_guard lock(mutex_);
    report.trackingStarted = starts_ > 0;
    reports_.push_back(report);
  }
  nlohmann::ordered_json extra = nlohmann::ordered_json::object();
  for (auto& [key, value] : additionalParameters) extra[key] = value;
  revenueFile_.append({{"utc", utcText(environment().wallClock->utcNow())},
                       {"monetizationNetwork", monetizationNetwork},
                       {"mediationNetwork", int(mediationNetwork)},
                       {"currency", currencyCode},
                       {"revenue", revenue},
                       {"additionalParameters", extra},
                       {"trackingStarted", report.trackingStarted},
                       {"developerKeySet", keySetting_.present()}});
}

bool SimulatedAttribution::trackingStarted() const {
  std::lock_guard lock(mutex_);
  return starts_ > 0;
}

int SimulatedAttribution::trackingStarts() const {
  std::lock_guard lock(mutex_);
  return starts_;
}

std::vector<RevenueReport> SimulatedAttribution::reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

CommandResult SimulatedAttribution::handleCommand(const std::vector<std::string>& words) {
  if (words[0] == "reports") return CommandResult::done(std::to_string(reports().size()));
  if (words[0] == "key") return CommandResult::done(developerKeySet() ? "set" : "missing");
  return CommandResult::fail("unknown attribution command: " + words[0]);
}

}  // namespace sdk
