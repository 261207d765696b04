// The four stand-in SDKs made together on one environment, in one mode: the interfaces game code is
// given, the simulated implementations tests and the scenario runner control, one call record, and
// controls that work across all four ("ads fill <unit>", "deliver all", ...).
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string_view>

#include "sdk/ads/simulated_mobile_ads.h"
#include "sdk/analytics/simulated_analytics.h"
#include "sdk/attribution/simulated_attribution.h"
#include "sdk/consent/simulated_consent.h"
#include "sdk/sdk_config.h"

namespace sdk {

class StandIns {
 public:
  StandIns(Mode mode, Environment environment, SdkConfig config = {});
  // Live stand-ins configured from a file (assets/sdk/live.json by default); throws when it is wrong.
  static std::shared_ptr<StandIns> live(Environment environment,
                                        const std::filesystem::path& configFile = SdkConfig::defaultPath());
  static std::shared_ptr<StandIns> stepped(Environment environment, SdkConfig config = {});

  Mode mode() const { return mode_; }
  const Environment& environment() const { return environment_; }
  CallLog& callLog() const { return *environment_.callLog; }

  // What game code is handed.
  MobileAds& ads() { return *ads_; }
  ConsentSdk& consent() { return *consent_; }
  AnalyticsSdk& analytics() { return *analytics_; }
  AttributionSdk& attribution() { return *attribution_; }
  std::shared_ptr<MobileAds> sharedAds() const { return ads_; }

  // What tests control.
  SimulatedMobileAds& simulatedAds() { return *ads_; }
  SimulatedConsent& simulatedConsent() { return *consent_; }
  SimulatedAnalytics& simulatedAnalytics() { return *analytics_; }
  SimulatedAttribution& simulatedAttribution() { return *attribution_; }

  // Stepped delivery across the four, in the order the callbacks were scheduled (by due time first).
  bool deliverNext();
  size_t deliverDue();
  size_t deliverAll(size_t limit = 100000);
  size_t pendingCount() const;

  // Whether the application's frame pump (sdk::Sdks) delivers due callbacks each frame; on at first.
  void setAutoDeliver(bool on) { autoDeliver_ = on; }
  bool autoDeliver() const { return autoDeliver_; }

  // A control by text: "<ads|consent|analytics|attribution> <command...>", or "deliver next|due|all",
  // "pending", "autodeliver on|off" for all four (docs/sdk.md).
  CommandResult command(std::string_view line);

 private:
  std::vector<StandIn*> all();
  std::vector<const StandIn*> all() const;

  Mode mode_;
  Environment environment_;
  std::shared_ptr<SimulatedMobileAds> ads_;
  std::unique_ptr<SimulatedConsent> consent_;
  std::unique_ptr<SimulatedAnalytics> analytics_;
  std::unique_ptr<SimulatedAttribution> attribution_;
  std::atomic<bool> autoDeliver_{true};
};

}  // namespace sdk
