// Torch flash, torch state and the background veil.
#include "backend/device_overlay.h"

#include <algorithm>
#include <string>

#include "engine/device/phone_camera_service.h"

namespace backend {

// Draws up to three layers over the game: a light border while a torch is on or has just blinked,
// a strip of text with the torch states, and a veil while the app is in the background. The camera
// service is read afresh on each draw, but callsSeen_ and flashUntilFrame_ carry over, so a blink
// that began and ended between two draws can still show. The veil comes last and so dims the other
// two.
void DeviceOverlay::draw(DrawList& list) {
  float W = float(list.width()), H = float(list.height());
  bool torchOn = false;
  std::string state;
  if (auto* camera = app_.findService<engine::PhoneCameraService>()) {
    const auto& calls = camera->torchCalls();
    uint64_t frame = app_.time().frameCount;
    // Held from the frame of the call, not of this drawing: a drawing long after a blink (a headless
    // screenshot) shows no flash.
    for (size_t i = callsSeen_; i < calls.size(); ++i)
      if (calls[i].enabled && !calls[i].failed)
        flashUntilFrame_ = std::max(flashUntilFrame_, calls[i].frame + kFlashFrames);
    callsSeen_ = calls.size();
    for (const std::string& id : camera->cameraIdList()) {
      bool on = camera->torchMode(id);
      torchOn = torchOn || on;
      state += (state.empty() ? "" : ", ") + ("camera " + id + (on ? " on" : " off"));
    }
    // An enabling call logged at frame 100 gives a limit of 106, so the border shows through frame
    // 105 even if the torch is off again.
    flashing_ = torchOn || frame < flashUntilFrame_;
  } else {
    flashing_ = false;
  }
  if (flashing_) {
    float e = 28;
    engine::Color light = engine::Color::rgba8(255, 248, 200, 230);
    list.fillRect(quadFromRect({0, 0, W, e}), light);
    list.fillRect(quadFromRect({0, H - e, W, e}), light);
    // The side strips stop short of the corners, which the translucent colour would otherwise
    // cover twice.
    list.fillRect(quadFromRect({0, e, e, H - 2 * e}), light);
    list.fillRect(quadFromRect({W - e, e, e, H - 2 * e}), light);
  }
  if (controls_.torchStateShown()) {
    TextStyle s;
    s.fontSize = 36;
    s.richText = false;
    s.horizontal = HorizontalAlign::Center;
    s.vertical = VerticalAlign::Middle;
    engine::Rect r{W * 0.15f, 40, W * 0.7f, 70};
    list.fillRect(quadFromRect(r), {0, 0, 0, 0.7f});
    list.drawText(quadFromRect(r), "Torch: " + (state.empty() ? std::string("no camera service") : state), s,
                  torchOn ? engine::Color::rgba8(255, 230, 120) : engine::Color::white());
  }
  if (controls_.inBackground()) {
    list.fillRect(quadFromRect({0, 0, W, H}), {0.05f, 0.05f, 0.08f, 0.85f});
    TextStyle s;
    s.fontSize = 52;
    s.richText = false;
    s.horizontal = HorizontalAlign::Center;
    s.vertical = VerticalAlign::Middle;
    list.drawText(quadFromRect({60, H * 0.4f, W - 120, H * 0.2f}), "The game is in the background", s,
                  engine::Color::white());
  }
}

}  // namespace backend
