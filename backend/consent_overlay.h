// The consent stand-in's form on screen: the consent form or the privacy-options form as a dialog
// over a dimmed game, with its three choices (agree, decline, close). A choice answers a
// form that waits for the user; a form that answers by its script closes on its own.
#pragma once

#include <array>

#include "backend/overlay.h"
#include "engine/core/application.h"

namespace backend {

class ConsentOverlay : public Overlay {
 public:
  explicit ConsentOverlay(engine::Application& app) : app_(app) {}

  void draw(DrawList& list) override;
  bool pointer(PointerPhase phase, engine::Vec2 at) override;

  // The three choices' rectangles (screen pixels, y down) on a screen of this size, in the order
  // agree, decline, close.
  static std::array<engine::Rect, 3> choiceRects(int screenWidth, int screenHeight);

 private:
  engine::Application& app_;
  int pressed_ = -1;
};

}  // namespace backend
