// The event an immediate-mode GUI pass runs for: a press or release of the primary pointer, or the
// repaint that lays out what is drawn. Positions are pixels from the screen's top-left corner, y down.
#pragma once

#include "engine/core/math.h"

namespace engine {

enum class GuiEventType {
  MouseDown,
  MouseUp,
  Repaint,
  Used,  // a control took the event; later controls of the pass ignore it
};

struct GuiEvent {
  GuiEventType type = GuiEventType::Repaint;
  Vec2 mousePosition;
  void use() { type = GuiEventType::Used; }
};

}  // namespace engine
