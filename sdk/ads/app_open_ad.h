// A loaded app-open ad.
#pragma once

#include "sdk/ads/full_screen_ad.h"

namespace sdk {

class AppOpenAd : public FullScreenAd {
 public:
  AdFormat format() const override { return AdFormat::AppOpen; }
  virtual void show() = 0;
};

}  // namespace sdk
