// Composing frames and routing the finger.
#include "backend/frame_composer.h"

#include "backend/gui_layer.h"
#include "engine/camera/screen_metrics.h"
#include "engine/input/input.h"
#include "engine/ui/immediate_gui.h"

namespace backend {

// Builds the picture from back to front and offers the finger from front to back. The first
// overlay to accept a press owns the finger until its release; a press that none accepts goes to
// the engine's input as finger 0. captured_ carries that choice from pressPointer() to the moves
// and the release that follow.
FrameComposer::FrameComposer(engine::Application& app, std::shared_ptr<TtfFontMetrics> metrics)
    : app_(app), scene_(app, std::move(metrics)) {}

Overlay& FrameComposer::addOverlay(std::unique_ptr<Overlay> overlay) {
  overlays_.push_back(std::move(overlay));
  return *overlays_.back();
}

void FrameComposer::compose(DrawList& list) {
  scene_.build(list);
  // The GUI is the game's own drawing, so the SDK stand-ins' screens cover it as they cover the game.
  if (const engine::ImmediateGui* gui = engine::ImmediateGui::find()) drawImmediateGui(*gui, list);
  for (auto& o : overlays_) o->draw(list);
}

// Engine points have y up, overlays y down: on a screen 1920 high, y 1900 becomes 20.
engine::Vec2 FrameComposer::flipped(engine::Vec2 screen) const {
  return {screen.x, float(app_.service<engine::ScreenMetrics>().height()) - screen.y};
}

void FrameComposer::pressPointer(engine::Vec2 screen) {
  last_ = screen;
  pressed_ = true;
  captured_ = nullptr;
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if ((*it)->pointer(PointerPhase::Press, flipped(screen))) {
      captured_ = it->get();
      return;
    }
  app_.service<engine::Input>().pressFinger(0, screen);
}

void FrameComposer::movePointer(engine::Vec2 screen) {
  last_ = screen;
  if (captured_) {
    captured_->pointer(PointerPhase::Move, flipped(screen));
    return;
  }
  app_.service<engine::Input>().moveFinger(0, screen);
}

void FrameComposer::releasePointer() {
  if (!pressed_) return;
  pressed_ = false;
  if (Overlay* o = captured_) {
    // Cleared before the call, so the overlay hears the release with no capture left on record.
    captured_ = nullptr;
    o->pointer(PointerPhase::Release, flipped(last_));
    return;
  }
  app_.service<engine::Input>().releaseFinger(0);
}

}  // namespace backend
