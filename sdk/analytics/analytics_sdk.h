// The analytics and remote-config SDK as the game sees it. The dependency check's continuation runs on
// the main thread (the SDK's main-thread continuation); the fetch, activate and set-defaults
// continuations run on the SDK's worker thread. None runs inside the call that asked for it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_types.h"

namespace sdk {

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  // Checks (and where it can, repairs) the SDK's dependencies.
  virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) = 0;
  // The default application object; obtaining it brings the service up (events need it).
  virtual AnalyticsApp defaultApp() = 0;

  // Remote config.
  virtual void setDefaults(const RemoteDefaults& defaults, std::function<void()> done = nullptr) = 0;
  virtual void fetch(std::chrono::seconds cacheExpiration, std::function<void()> done) = 0;
  virtual FetchInfo lastFetchInfo() const = 0;
  // Makes the fetched values the active ones; the result tells whether anything new was activated.
  virtual void activate(std::function<void(bool activated)> done) = 0;
  // The active value of the key, else its default, else false.
  virtual bool getBoolean(const std::string& key) const = 0;

  // Logs an event. Throws std::logic_error before defaultApp() has brought the service up.
  virtual void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace sdk
