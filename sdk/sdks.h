// The application's SDKs, reached by game code as engine::Application::service<sdk::Sdks>(). Unless
// the application installed others first (the playable build installs live ones), they are stepped
// stand-ins on the application's queue and data directory, told the device's network reachability
// and orientation; their latencies count on the application's unscaled frame time, and the callbacks
// that are due are delivered at each frame just before the main-thread queue drains.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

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

  // The stand-ins in use, made stepped on first use when none were installed. These accessors may
  // be called from an SDK thread too (the revenue report of a paid event), once the stand-ins exist;
  // the application's service lookup itself is main-thread work, so such code keeps the reference it
  // took on the main thread.
  StandIns& standIns();
  std::shared_ptr<StandIns> sharedStandIns();
  // Installs stand-ins; meant for start-up, before game code has asked for an SDK.
  void use(std::shared_ptr<StandIns> standIns);
  // The application's environment for stand-ins (its real clock, for live ones), with the device
  // facts this service keeps current.
  Environment environment();

 private:
  // Device facts copied on the main thread, so the stand-ins may read them from any thread.
  struct DeviceFacts {
    std::atomic<bool> reachable{true};
    std::atomic<bool> landscape{false};
  };
  // The application's unscaled frame time as a clock the workers may read.
  class FrameClock final : public engine::MonotonicClock {
   public:
    double seconds() const override { return now.load(); }
    std::atomic<double> now{0};
  };
  void refreshDeviceFacts();

  engine::Application& app_;
  std::shared_ptr<DeviceFacts> facts_ = std::make_shared<DeviceFacts>();
  std::shared_ptr<FrameClock> frameClock_ = std::make_shared<FrameClock>();
  std::mutex mutex_;  // guards standIns_
  std::shared_ptr<StandIns> standIns_;
};

}  // namespace sdk
