// KeptTrigger<T>: what the three pacing triggers share: one instance for the whole run, kept across
// scene loads from the first scene that places one, whose later copies destroy their own object, and
// the one warning a trigger writes when it finds no manager to ask.
#pragma once

#include <string>

#include "ads/manager/ads_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace gunsim {

template <class T>
class KeptTrigger : public engine::Component {
 public:
  // The trigger of this run, or none.
  static inline engine::Ref<T> instance;

  void onCreate() override {
    static const bool registered = engine::registerStaticReset([] { instance.reset(); });
    (void)registered;
    if (instance) {
      engine::destroy(&object());
      return;
    }
    instance = static_cast<T*>(this);
    engine::dontDestroyOnLoad(&object());
  }

 protected:
  // The ads manager; null, with one warning per trigger, when there is none.
  AdsManager* Ads(const char* trigger) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) WarnMissingOnce(std::string(trigger) + ": no AdsManager; no interstitial is asked for");
    return ads;
  }
  // The trigger's one warning about a missing manager; later ones are dropped.
  void WarnMissingOnce(const std::string& warning) {
    if (warnedMissing_) return;
    warnedMissing_ = true;
    engine::logWarning(warning);
  }

 private:
  bool warnedMissing_ = false;
};

}  // namespace gunsim
