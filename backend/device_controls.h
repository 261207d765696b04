// What the keys that stand in for the phone do, shared by the window and the scenario runner: a
// shake of the phone (a burst of accelerometer readings over a few frames), leaving the app and
// returning to it (the ads SDK's background and foreground notice), and showing the torch's state.
#pragma once

#include "engine/core/application.h"
#include "engine/core/math.h"

namespace backend {

class DeviceControls {
 public:
  // Frames a shake lasts, and the readings it gives: long enough (over 2.25 g) and not pointing down
  // (y above -1.5 g), alternating left and right.
  static constexpr int kShakeFrames = 18;
  static constexpr engine::Vec3 kShakeReading{2.6f, -0.6f, 0.4f};
  static constexpr engine::Vec3 kRestingReading{0, -1, 0};

  explicit DeviceControls(engine::Application& app) : app_(app) {}

  // Starts a shake; its readings are fed by beforeFrame() of the next kShakeFrames frames.
  void shake();
  bool shaking() const { return shakeFrame_ >= 0; }
  // Call before every frame: queues this frame's accelerometer reading while a shake lasts.
  void beforeFrame();

  // Leaving is idempotent; returning only answers a leave.
  void leaveApp();
  void returnToApp();
  bool inBackground() const { return background_; }

  bool torchStateShown() const { return torchShown_; }
  void toggleTorchState() { torchShown_ = !torchShown_; }

 private:
  engine::Application& app_;
  int shakeFrame_ = -1;
  bool background_ = false;
  bool torchShown_ = false;
};

}  // namespace backend
