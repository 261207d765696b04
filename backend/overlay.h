// Something the backend draws over the game and that may take the finger before the game sees it:
// the SDK stand-ins' screens (ads, consent form) and the device's signs (torch, background).
#pragma once

#include "backend/draw_list.h"

namespace backend {

enum class PointerPhase { Press, Move, Release };

class Overlay {
 public:
  virtual ~Overlay() = default;
  // Adds this frame's drawing on top of the list (screen pixels, y down).
  virtual void draw(DrawList& list) = 0;
  // A pointer event at a screen point (y down). True when the overlay takes it; an overlay that took
  // the press also gets the moves and the release of that press, whatever it answers then.
  virtual bool pointer(PointerPhase, engine::Vec2) { return false; }
};

// A labelled button drawn by an overlay, hit-tested on release.
struct OverlayButton {
  engine::Rect rect;  // screen pixels, y down
  bool contains(engine::Vec2 p) const { return rect.contains(p); }
};

}  // namespace backend
