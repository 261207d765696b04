// Turns the frame's touches into UI pointer events, and answers "is the pointer over the UI".
//
// At FramePhase::Input, right after the input is sampled, the canvases are updated and each touch
// (the mouse is finger 0) is processed in the order the fingers came down:
//  - down: the front-most raycast target under the finger is hit; the press goes to the nearest
//    object from it upwards with a pointer-down handler (so a press on a button never reaches an
//    area behind it or around it), else to the nearest one with a click handler;
//  - move: once the finger has moved `dragThreshold` pixels from where it came down, the nearest
//    object with a drag handler gets begin-drag (and the pressed object, if another one, gets
//    pointer-up and loses its click), then drag at every move;
//  - up (also a move first, so a quick swipe still drags): pointer-up to the pressed object, a click
//    when the finger is released over that same object, end-drag to the object the drag began on,
//    wherever the finger ended.
// A cancelled touch gets pointer-up and end-drag but no click. Handlers that throw are logged and the
// frame goes on. Events go only to enabled components on active objects; objects that were destroyed
// meanwhile are skipped.
#pragma once

#include <map>
#include <vector>

#include "engine/core/application.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Input;
class SceneObject;
struct Touch;

class EventSystem : public Service {
 public:
  // Rank of its frame work (phase 1, once the touches are sampled).
  static constexpr int kPhaseRank = 500;
  explicit EventSystem(Application& app);

  // The running application's event system, or null when no application runs.
  static EventSystem* find();

  // Pixels a finger moves from its press before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  // Every raycast target under a screen point, front-most first.
  void raycastAll(Vec2 screenPoint, std::vector<UiRaycastHit>& hits);
  // The finger with this id is on the screen (or was lifted in this frame) over a raycast target.
  // -1 asks about the mouse: the primary pointer's position, held or hovering.
  bool isPointerOverGameObject(int pointerId = -1);
  // The state of a finger that is down, or null.
  const PointerEventData* pointer(int pointerId) const;

  // Processes the frame's touches now; the application calls this at FramePhase::Input.
  void process();

 private:
  void press(PointerEventData& data);
  void drag(PointerEventData& data);
  void release(PointerEventData& data, bool cancelled);

  Application& app_;
  Input& input_;
  CanvasManager& canvases_;
  float dragThreshold_ = 10;
  std::map<int, PointerEventData> pointers_;
  std::vector<UiRaycastHit> scratch_;
};

}  // namespace engine
