// A loader of native ads for one unit id. Its events cover every ad it loaded: loaded carries the ad,
// clicked and impression come from the ad on screen.
#pragma once

#include <memory>
#include <string>

#include "sdk/ads/ad_types.h"
#include "sdk/ads/native_ad.h"
#include "sdk/common/event.h"

namespace sdk {

class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;

  virtual const std::string& unitId() const = 0;
  virtual void load(const AdRequest& request) = 0;

  Event<std::shared_ptr<NativeAd>>& loaded() { return loaded_; }
  Event<LoadAdError>& failed() { return failed_; }
  Event<>& clicked() { return clicked_; }
  Event<>& impression() { return impression_; }

 protected:
  Event<std::shared_ptr<NativeAd>> loaded_;
  Event<LoadAdError> failed_;
  Event<> clicked_;
  Event<> impression_;
};

}  // namespace sdk
