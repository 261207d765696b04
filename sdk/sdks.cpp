// The application's SDK service.
#include "sdk/sdks.h"

namespace sdk {

Sdks::Sdks(engine::Application& app) : app_(app) {
  // Stepped callbacks that are due fire here, on their workers, before phase 3 drains what they posted.
  app_.addPhaseHook(engine::FramePhase::AfterTime, [this] {
    if (standIns_ && standIns_->mode() == Mode::Stepped && standIns_->autoDeliver()) standIns_->deliverDue();
  });
}

Sdks::~Sdks() = default;

StandIns& Sdks::standIns() { return *sharedStandIns(); }

std::shared_ptr<StandIns> Sdks::sharedStandIns() {
  if (!standIns_) standIns_ = StandIns::stepped(Environment::fromApplication(app_));
  return standIns_;
}

void Sdks::use(std::shared_ptr<StandIns> standIns) { standIns_ = std::move(standIns); }

}  // namespace sdk
