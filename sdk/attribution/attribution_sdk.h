// The attribution SDK as the game sees it: the start of ad-revenue tracking and one report per paid
// ad event. Both are safe from any thread; nothing calls back.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sdk {

// The attribution SDK's own numbering of mediation networks; the ad network itself is 1.
enum class MediationNetwork : int { Custom = 0, AdMob = 1 };
std::string_view mediationNetworkName(MediationNetwork network);

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void startAdRevenueTracking() = 0;
  virtual void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                            const std::string& currencyCode, double revenue,
                            const std::map<std::string, std::string>& additionalParameters) = 0;
};

}  // namespace sdk
