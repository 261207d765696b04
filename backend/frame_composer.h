// One frame's picture: the scene drawer's list, the immediate-mode GUI over it and the overlays on top,
// and the road of a finger through the overlays (front-most first) down to the engine's input.
#pragma once

#include <memory>
#include <vector>

#include "backend/overlay.h"
#include "backend/scene_drawer.h"

namespace backend {

class FrameComposer {
 public:
  explicit FrameComposer(engine::Application& app, std::shared_ptr<TtfFontMetrics> metrics = nullptr);

  engine::Application& app() const { return app_; }
  SceneDrawer& scene() { return scene_; }

  // Overlays draw in the order they were added; the last one added is the front-most.
  Overlay& addOverlay(std::unique_ptr<Overlay> overlay);
  template <class T>
  T* findOverlay() const {
    for (auto& o : overlays_)
      if (auto* t = dynamic_cast<T*>(o.get())) return t;
    return nullptr;
  }

  // The scene, then the immediate-mode GUI, then every overlay.
  void compose(DrawList& list);

  // A finger (the mouse) at a screen point in engine coordinates (y up): offered to the overlays,
  // and queued on the engine's input when none takes it.
  void pressPointer(engine::Vec2 screen);
  void movePointer(engine::Vec2 screen);
  void releasePointer();

 private:
  engine::Vec2 flipped(engine::Vec2 screen) const;

  engine::Application& app_;
  SceneDrawer scene_;
  std::vector<std::unique_ptr<Overlay>> overlays_;
  Overlay* captured_ = nullptr;  // the overlay that took the current press
  bool pressed_ = false;
  engine::Vec2 last_;
};

}  // namespace backend
