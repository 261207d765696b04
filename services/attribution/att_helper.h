// ATTHelper: starts the attribution service's ad-revenue tracking once per run, before the ads start, so
// that the provider's revenue reports count. It asks the user for nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace gunsim {

class ATTHelper : public engine::Component {
 public:
  // Runs DOCheckATT on this component as soon as it is created.
  bool checkAtAwake = false;
  // The tracking has been started in this run (false again when the application shuts down).
  static bool isAppsFlyerAdRevenueStarted;

  // Starts the tracking on its first run only; every run then waits 0.1 s of scaled time.
  static engine::Routine DOCheckATT();

  void onCreate() override;
};

}  // namespace gunsim
