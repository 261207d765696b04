// The phone stand-in keys.
#include "backend/device_controls.h"

#include "engine/input/input.h"
#include "sdk/sdks.h"

namespace backend {

// Stands in for phone hardware: shake() rewinds a counter that beforeFrame() turns into one
// accelerometer reading per frame, while leaveApp() and returnToApp() pair up through background_.
void DeviceControls::shake() { shakeFrame_ = 0; }

void DeviceControls::beforeFrame() {
  if (shakeFrame_ < 0) return;
  auto& input = app_.service<engine::Input>();
  if (shakeFrame_ >= kShakeFrames) {
    input.setAcceleration(kRestingReading);
    shakeFrame_ = -1;
    return;
  }
  engine::Vec3 r = kShakeReading;
  // The sign flips every two frames: x is 2.6 on frames 0 and 1, then -2.6 on 2 and 3.
  if ((shakeFrame_ / 2) % 2 == 1) r.x = -r.x;
  input.setAcceleration(r);
  ++shakeFrame_;
}

void DeviceControls::leaveApp() {
  if (background_) return;
  background_ = true;
  app_.service<engine::Input>().releaseAll();
  app_.service<sdk::Sdks>().standIns().simulatedAds().simulateBackground();
}

void DeviceControls::returnToApp() {
  if (!background_) return;
  background_ = false;
  app_.service<sdk::Sdks>().standIns().simulatedAds().simulateForeground();
}

}  // namespace backend
