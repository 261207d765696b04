// The audio listener's master volume, class-wide as game code reads and writes it (ad breaks fade it to
// 0 and back). It belongs to the running application's AudioService.
#pragma once

namespace engine {

struct AudioListener {
  // 0 to 1; 1 when no application runs.
  static float volume();
  // Clamped to 0..1; ignored when no application runs.
  static void setVolume(float volume);
};

}  // namespace engine
