// The phone's signs the game cannot draw itself: the torch blinking (a flash of the screen's edge
// while it is on, held for a few frames so a short blink still shows), the torch's state when asked
// for, and a veil while the app is in the background.
#pragma once

#include <cstddef>

#include "backend/device_controls.h"
#include "backend/overlay.h"

namespace backend {

class DeviceOverlay : public Overlay {
 public:
  static constexpr int kFlashFrames = 6;

  DeviceOverlay(engine::Application& app, DeviceControls& controls) : app_(app), controls_(controls) {}

  void draw(DrawList& list) override;
  bool pointer(PointerPhase, engine::Vec2) override { return controls_.inBackground(); }

  // True when the edge flash shows in the frame drawn last.
  bool flashing() const { return flashing_; }

 private:
  engine::Application& app_;
  DeviceControls& controls_;
  size_t callsSeen_ = 0;
  uint64_t flashUntilFrame_ = 0;
  bool flashing_ = false;
};

}  // namespace backend
