// The phone's vibration motor: vibrate() buzzes it once. Every buzz is recorded (with its frame) so
// tests can read back what the game asked for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/application.h"

namespace engine {

class VibrationService : public Service {
 public:
  explicit VibrationService(Application& app) : app_(app) {}
  static VibrationService& current();

  void vibrate();
  // The frame of every buzz, oldest first.
  const std::vector<uint64_t>& vibrations() const { return frames_; }

 private:
  Application& app_;
  std::vector<uint64_t> frames_;
};

}  // namespace engine
