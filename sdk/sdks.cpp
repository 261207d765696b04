// The application's SDK service.
#include "sdk/sdks.h"

#include "engine/core/thread.h"
#include "engine/device/network_service.h"
#include "engine/device/screen_service.h"

namespace sdk {

Sdks::Sdks(engine::Application& app) : app_(app) {
  frameClock_->now = app_.time().unscaledTime;
  // Stepped callbacks that are due fire here, on their workers, before phase 3 drains what they posted.
  app_.addPhaseHook(engine::FramePhase::AfterTime, engine::PhaseRank::kBeforeEngine, "sdk stand-ins", [this] {
    frameClock_->now = app_.time().unscaledTime;
    refreshDeviceFacts();
    std::shared_ptr<StandIns> current;
    {
      std::lock_guard lock(mutex_);
      current = standIns_;
    }
    if (current && current->mode() == Mode::Stepped && current->autoDeliver()) current->deliverDue();
  });
}

Sdks::~Sdks() = default;

void Sdks::refreshDeviceFacts() {
  if (auto* network = app_.findService<engine::NetworkService>())
    facts_->reachable = network->reachability() != engine::NetworkReachability::NotReachable;
  if (auto* screen = app_.findService<engine::ScreenService>()) {
    auto orientation = screen->orientation();
    facts_->landscape = orientation == engine::ScreenOrientation::LandscapeLeft ||
                        orientation == engine::ScreenOrientation::LandscapeRight;
  }
}

Environment Sdks::environment() {
  Environment env = Environment::fromApplication(app_);
  env.networkReachable = [facts = facts_] { return facts->reachable.load(); };
  env.landscape = [facts = facts_] { return facts->landscape.load(); };
  return env;
}

StandIns& Sdks::standIns() { return *sharedStandIns(); }

std::shared_ptr<StandIns> Sdks::sharedStandIns() {
  // Game code may reach the SDKs from an SDK thread (the revenue report of a paid event); the device
  // services are main-thread state, and the frame hook keeps the copied facts current anyway.
  if (engine::isMainThread()) refreshDeviceFacts();
  std::lock_guard lock(mutex_);
  if (!standIns_) {
    Environment stepped = environment();
    stepped.realClock = frameClock_;
    standIns_ = StandIns::stepped(std::move(stepped));
  }
  return standIns_;
}

void Sdks::use(std::shared_ptr<StandIns> standIns) {
  std::lock_guard lock(mutex_);
  standIns_ = std::move(standIns);
}

}  // namespace sdk
