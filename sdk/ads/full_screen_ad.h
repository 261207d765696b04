// What interstitial, rewarded and app-open ads share: readiness, destruction and their events.
// Events are raised on the SDK's own thread; game code hands them to the main thread itself.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/ads/ad_types.h"
#include "sdk/common/event.h"

namespace sdk {

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual AdFormat format() const = 0;
  virtual const std::string& unitId() const = 0;
  // A number that tells ads apart in the call record.
  virtual uint64_t objectId() const = 0;
  // True from the load until the ad is shown, destroyed or expires.
  virtual bool canShow() const = 0;
  // Releases the ad; no event of it is raised afterwards. Destroying twice is harmless. (In live mode
  // an event whose raise the SDK's thread had already begun may still reach its handlers; game code
  // drops such late events itself.)
  virtual void destroy() = 0;
  virtual bool destroyed() const = 0;

  Event<>& opened() { return opened_; }
  Event<>& closed() { return closed_; }
  Event<AdError>& failedToShow() { return failedToShow_; }
  Event<AdValue>& paid() { return paid_; }
  Event<>& impression() { return impression_; }
  Event<>& clicked() { return clicked_; }

 protected:
  // Drops every handler (done at destruction of the ad).
  void clearEvents() {
    opened_.clear();
    closed_.clear();
    failedToShow_.clear();
    paid_.clear();
    impression_.clear();
    clicked_.clear();
  }
  Event<> opened_;
  Event<> closed_;
  Event<AdError> failedToShow_;
  Event<AdValue> paid_;
  Event<> impression_;
  Event<> clicked_;
};

}  // namespace sdk
