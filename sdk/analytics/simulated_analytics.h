// The analytics and remote-config stand-in behind AnalyticsSdk, live or stepped. Logged events are
// kept for inspection and appended to the data directory's "analytics_events.jsonl".
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_config.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/common/json_lines_file.h"
#include "sdk/common/stand_in.h"

namespace sdk {

struct LoggedEvent {
  std::string name;
  std::vector<EventParameter> parameters;
};

class SimulatedAnalytics final : public AnalyticsSdk, public StandIn {
 public:
  SimulatedAnalytics(Mode mode, Environment environment, AnalyticsConfig config = {});
  ~SimulatedAnalytics() override;

  // AnalyticsSdk
  void checkAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) override;
  AnalyticsApp defaultApp() override;
  void setDefaults(const RemoteDefaults& defaults, std::function<void()> done = nullptr) override;
  void fetch(std::chrono::seconds cacheExpiration, std::function<void()> done) override;
  FetchInfo lastFetchInfo() const override;
  void activate(std::function<void(bool activated)> done) override;
  bool getBoolean(const std::string& key) const override;
  void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

  // --- Scripts (used before the configuration's outcomes) ---
  void scriptDependencies(DependencyOutcome outcome);
  void scriptFetch(FetchOutcome outcome);
  // The service's value of a key (as text, like the real service keeps it).
  void setServerValue(const std::string& key, const std::string& value);
  void clearServerValues();
  void setDefaultsLatency(double seconds);
  void setActivateLatency(double seconds);

  // --- Inspection ---
  std::vector<LoggedEvent> events() const;
  const JsonLinesFile& eventsFile() const { return eventsFile_; }
  bool appReady() const;

 protected:
  CommandResult handleCommand(const std::vector<std::string>& words) override;

 private:
  static bool textAsBoolean(const std::string& text);

  AnalyticsConfig config_;
  JsonLinesFile eventsFile_;
  mutable std::mutex mutex_;
  bool appReady_ = false;
  std::deque<DependencyOutcome> dependencyScripts_;
  std::deque<FetchOutcome> fetchScripts_;
  std::map<std::string, bool> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  uint64_t fetchedVersion_ = 0;
  uint64_t activeVersion_ = 0;
  FetchInfo fetchInfo_;
  std::vector<LoggedEvent> events_;
};

}  // namespace sdk
