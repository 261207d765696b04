// Start of ad-revenue tracking.
#include "services/attribution/att_helper.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "sdk/sdks.h"

namespace gunsim {
namespace {
// Defined beside the flag, so any use of it links this reset in.
[[maybe_unused]] const bool startedReset =
    engine::registerStaticReset([] { ATTHelper::isAppsFlyerAdRevenueStarted = false; });
}  // namespace

bool ATTHelper::isAppsFlyerAdRevenueStarted = false;

engine::Routine ATTHelper::DOCheckATT() {
  if (!isAppsFlyerAdRevenueStarted) {
    engine::app().service<sdk::Sdks>().attribution().startAdRevenueTracking();
    engine::logInfo("[ATTHelper] AppsFlyerAdRevenue Start");
    isAppsFlyerAdRevenueStarted = true;
  }
  co_await engine::WaitSeconds(0.1);
}

void ATTHelper::onCreate() {
  if (checkAtAwake) startRoutine(DOCheckATT());
}

}  // namespace gunsim
