// The fill bar's per-frame step.
#include "ads/overlay/fill_loading.h"

#include <algorithm>

#include "ads/overlay/ads_loading.h"
#include "engine/core/statics.h"
#include "engine/ui/image.h"

namespace gunsim {

void FillLoading::onCreate() {
  static const bool registered = engine::registerStaticReset([] { instance.reset(); });
  (void)registered;
  instance = this;
}

void FillLoading::onUpdate() {
  AdsLoading* overlay = AdsLoading::instance.get();
  if (!overlay) return;
  max = std::max(max, overlay->precent());
  if (fillImage) fillImage->setFillAmount(max);
}

void FillLoading::onDestroy() {
  if (instance.get() == this) instance.reset();
}

}  // namespace gunsim
