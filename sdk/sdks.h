// The application's SDKs, reached by game code as engine::Application::service<sdk::Sdks>(). Unless
// the application installed others first (the playable build installs live ones), they are stepped
// stand-ins on the application's queue, data directory and clocks, and the callbacks that are due
// are delivered at each frame just before the main-thread queue drains.
#pragma once

#include <memory>

#include "engine/core/application.h"
#include "sdk/stand_ins.h"

namespace sdk {

class Sdks final : public engine::Service {
 public:
  explicit Sdks(engine::Application& app);
  ~Sdks() override;

  MobileAds& ads() { return standIns().ads(); }
  ConsentSdk& consent() { return standIns().consent(); }
  AnalyticsSdk& analytics() { return standIns().analytics(); }
  AttributionSdk& attribution() { return standIns().attribution(); }

  // The stand-ins in use, made stepped on first use when none were installed.
  StandIns& standIns();
  std::shared_ptr<StandIns> sharedStandIns();
  // Installs stand-ins; meant for start-up, before game code has asked for an SDK.
  void use(std::shared_ptr<StandIns> standIns);

 private:
  engine::Application& app_;
  std::shared_ptr<StandIns> standIns_;
};

}  // namespace sdk
