// The immediate-mode GUI on the frame: the pictures and labels of its last repaint pass, drawn over the
// scene and its UI at their pixel rectangles (measured from the screen's top-left corner, y down, as
// draw lists are).
#pragma once

#include "backend/draw_list.h"

namespace engine {
class ImmediateGui;
}

namespace backend {

// What a label looks like: the GUI has one default label style, light 24-pixel text from the
// rectangle's top-left corner, wrapped to its width and cut off at its edges.
TextStyle guiLabelStyle();
engine::Color guiLabelColor();

// Adds the GUI's draw list on top of the list: a picture stretched over its rectangle (a sprite made
// from a texture through that texture; a texture that is gone draws nothing), a label inside its
// rectangle.
void drawImmediateGui(const engine::ImmediateGui& gui, DrawList& list);

}  // namespace backend
