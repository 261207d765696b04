// The attribution stand-in behind AttributionSdk. Revenue reports are kept for inspection and appended
// to the data directory's "ad_revenue.jsonl"; nothing leaves the machine. Safe from any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/attribution/attribution_sdk.h"
#include "sdk/attribution/developer_key.h"
#include "sdk/common/json_lines_file.h"
#include "sdk/common/stand_in.h"

namespace sdk {

struct RevenueReport {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyCode;
  double revenue = 0;
  std::map<std::string, std::string> additionalParameters;
  bool trackingStarted = false;  // reports before the start are kept but would not count
};

class SimulatedAttribution final : public AttributionSdk, public StandIn {
 public:
  // Reads the developer key from its setting (developer_key.h).
  SimulatedAttribution(Mode mode, Environment environment);
  ~SimulatedAttribution() override;

  void startAdRevenueTracking() override;
  void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                    const std::string& currencyCode, double revenue,
                    const std::map<std::string, std::string>& additionalParameters) override;

  // --- Inspection (the key itself is never handed out) ---
  bool trackingStarted() const;
  int trackingStarts() const;
  bool developerKeySet() const { return keySetting_.present(); }
  DeveloperKeySetting::Source developerKeySource() const { return keySetting_.source; }
  const std::string& developerKeyProblem() const { return keySetting_.problem; }
  std::vector<RevenueReport> reports() const;
  const JsonLinesFile& revenueFile() const { return revenueFile_; }

 protected:
  CommandResult handleCommand(const std::vector<std::string>& words) override;

 private:
  const DeveloperKeySetting keySetting_;
  JsonLinesFile revenueFile_;
  mutable std::mutex mutex_;
  int starts_ = 0;
  std::vector<RevenueReport> reports_;
};

}  // namespace sdk
