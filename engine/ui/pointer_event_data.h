// What a pointer event tells its handler: which finger, where it is and was pressed, what it hit,
// and the drag state.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/canvas_manager.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  int pointerId = 0;  // the finger id (0 is also the mouse)
  Vec2 position;      // screen pixels, bottom-left origin
  Vec2 delta;         // movement since the previous frame
  Vec2 pressPosition;
  UiRaycastHit pointerCurrentRaycast;  // what is under the pointer now (graphic null when nothing)
  UiRaycastHit pointerPressRaycast;    // what was under it when it went down
  Ref<SceneObject> pointerPress;       // the object that took the press (pointer-down handler)
  Ref<SceneObject> rawPointerPress;    // the object hit by the press
  Ref<SceneObject> pointerDrag;        // the object that takes drag events
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;
};

}  // namespace engine
