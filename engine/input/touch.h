// One finger on the screen as a frame sees it; the mouse's left button is finger 0.
#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin at the bottom-left corner, y up
  Vec2 deltaPosition;  // movement since the previous frame
  Vec2 pressPosition;  // where the finger came down
  TouchPhase phase = TouchPhase::Began;
  bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
