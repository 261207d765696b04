// Pointer event processing.
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"

namespace engine {
namespace {

// The first enabled component of `object` that implements H.
template <class H>
H* handlerOn(SceneObject& object) {
  // Takes the first match in component order. Callers only test the result for null, because send
  // delivers to every matching component on the object, not just this one.
  for (auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) return h;
  }
  return nullptr;
}

// The nearest object from `object` upwards with an enabled H.
template <class H>
SceneObject* handlerAbove(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->parent())
    if (o->activeInHierarchy() && handlerOn<H>(*o)) return o;
  return nullptr;
}

// One of the three drag interfaces is enough, so an object that handles only begin-drag still
// becomes the drag target and stops the search from reaching its parents.
bool hasDragHandler(SceneObject& o) {
  return handlerOn<IDragHandler>(o) || handlerOn<IBeginDragHandler>(o) || handlerOn<IEndDragHandler>(o);
}

SceneObject* dragHandlerAbove(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->parent())
    if (o->activeInHierarchy() && hasDragHandler(*o)) return o;
  return nullptr;
}

// Sends an event to every enabled handler of H on the object, each in its own try.
template <class H, class F>
void send(SceneObject* object, const char* what, F&& call) {
  // The targets are gathered as handles before any call, because a handler may add or remove
  // components and so disturb the list being walked.
  if (!object || !object->activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : object->components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.push_back(c.get());
  for (auto& t : targets) {
    Component* c = t.get();
    // An earlier handler of this same event may have destroyed or disabled this component, so it
    // is checked again just before its call.
    if (!c || !c->isActiveAndEnabled()) continue;
    // The try sits inside the loop, so one handler that throws is logged and the remaining ones
    // still get the event.
    try {
      call(*dynamic_cast<H*>(c));
    } catch (...) {
      logCurrentException(std::string(what) + " of '" + object->name() + "'");
    }
  }
}

}  // namespace

EventSystem::EventSystem(Application& app)
    : app_(app), input_(app.service<Input>()), canvases_(app.service<CanvasManager>()) {
  // The hook captures this, so the event system has to outlive its registration with the
  // application.
  app.addPhaseHook(FramePhase::Input, kPhaseRank, "pointer events", [this] { process(); });
}

EventSystem* EventSystem::find() {
  Application* a = Application::current();
  return a ? a->findService<EventSystem>() : nullptr;
}

void EventSystem::raycastAll(Vec2 p, std::vector<UiRaycastHit>& hits) { canvases_.raycastAll(p, hits); }

bool EventSystem::isPointerOverGameObject(int pointerId) {
  Vec2 at;
  // Every negative id, not only -1, means the primary pointer. For other ids a finger the input
  // does not know gives false.
  if (pointerId < 0) {
    at = input_.pointerPosition();
  } else {
    const Touch* t = input_.findTouch(pointerId);
    if (!t) return false;
    at = t->position;
  }
  UiRaycastHit hit;
  return canvases_.raycastTop(at, hit);
}

// The result points into pointers_ and goes stale once process erases the finger's entry, so
// callers should not keep it across frames.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::process() {
  // The canvases are updated before the first raycast of the frame, since press and release both
  // hit-test against them.
  canvases_.update();
  for (const Touch& t : input_.touches()) {
    if (t.phase == TouchPhase::Began) {
      PointerEventData data;
      data.pointerId = t.fingerId;
      data.position = t.position;
      data.pressPosition = t.position;
      // A new press overwrites whatever was left under the same finger id, so no drag or click
      // state carries over. The handlers then work on the stored entry, not on the local copy.
      pointers_[t.fingerId] = data;
      press(pointers_[t.fingerId]);
      continue;
    }
    auto it = pointers_.find(t.fingerId);
    // A finger whose press was not recorded here is ignored until it comes down again.
    if (it == pointers_.end()) continue;
    PointerEventData& data = it->second;
    // The delta is measured from the position this system last stored, which must be read before
    // the next line replaces it.
    data.delta = t.position - data.position;
    data.position = t.position;
    if (t.phase == TouchPhase::Moved || (t.phase == TouchPhase::Ended && !(t.deltaPosition == Vec2{})))
      drag(data);
    if (t.ended()) {
      release(data, t.phase == TouchPhase::Canceled);
      pointers_.erase(t.fingerId);
    }
  }
  // Fingers the input no longer knows (the input was reset) leave without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (input_.findTouch(it->first)) {
      ++it;
      continue;
    }
    // The state is copied and the entry erased before any handler runs, so the iterator has
    // already moved on. During these calls pointer() returns null for the finger, unlike in a
    // normal release, where the entry is erased afterwards.
    PointerEventData data = it->second;
    it = pointers_.erase(it);
    release(data, true);
  }
}

void EventSystem::press(PointerEventData& data) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  UiRaycastHit hit;
  // A miss clears the hit, so the null object below reliably means that nothing was pressed.
  if (!canvases_.raycastTop(data.position, hit)) hit = {};
  data.pointerCurrentRaycast = hit;
  data.pointerPressRaycast = hit;
  SceneObject* target = hit.object;
  if (!target) return;
  data.rawPointerPress = target;
  SceneObject* pressed = handlerAbove<IPointerDownHandler>(target);
  if (pressed) {
    // The handle shows whether the object survived its own pointer-down handlers. If it did not,
    // pointerPress stays null and the later pointer-up and click are dropped.
    Ref<SceneObject> keep(pressed);
    send<IPointerDownHandler>(pressed, "pointer-down handler",
                              [&](IPointerDownHandler& h) { h.onPointerDown(data); });
    if (!keep) pressed = nullptr;
  } else {
    pressed = handlerAbove<IPointerClickHandler>(target);
  }
  data.pointerPress = pressed;
  // The handlers above may have moved or destroyed things; find the drag target from the hit again.
  data.pointerDrag = dragHandlerAbove(data.rawPointerPress.get());
}

void EventSystem::drag(PointerEventData& data) {
  SceneObject* dragTarget = data.pointerDrag.get();
  if (!dragTarget) return;
  if (!data.dragging) {
    Vec2 moved = data.position - data.pressPosition;
    // With the default threshold of 10, a move of (6, 8) has length 10 and starts the drag, while
    // (6, 7) does not. The distance is from the press position, so slow movement adds up over
    // frames.
    if (moved.length() < dragThreshold_) return;
    data.dragging = true;
    send<IBeginDragHandler>(dragTarget, "begin-drag handler",
                            [&](IBeginDragHandler& h) { h.onBeginDrag(data); });
    SceneObject* pressed = data.pointerPress.get();
    // When a parent takes over the drag, as with a button inside a draggable area, the button gets
    // its pointer-up now and loses the click. An object that is both pressed and dragged keeps its
    // click.
    if (pressed && pressed != data.pointerDrag.get()) {
      send<IPointerUpHandler>(pressed, "pointer-up handler",
                              [&](IPointerUpHandler& h) { h.onPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress.reset();
      data.rawPointerPress.reset();
    }
  }
  // Read again because the begin-drag or pointer-up handlers may have destroyed the target. The
  // frame that begins a drag also delivers its first onDrag.
  if (SceneObject* d = data.pointerDrag.get())
    send<IDragHandler>(d, "drag handler", [&](IDragHandler& h) { h.onDrag(data); });
}

void EventSystem::release(PointerEventData& data, bool cancelled) {
  UiRaycastHit hit;
  if (!canvases_.raycastTop(data.position, hit)) hit = {};
  data.pointerCurrentRaycast = hit;
  SceneObject* pressed = data.pointerPress.get();
  if (pressed)
    send<IPointerUpHandler>(pressed, "pointer-up handler",
                            [&](IPointerUpHandler& h) { h.onPointerUp(data); });
  // The pointer-up handlers may have destroyed the pressed object, so the handle is read again
  // before the click is considered.
  pressed = data.pointerPress.get();
  if (!cancelled && pressed && data.eligibleForClick && hit.object) {
    // The release must be over the pressed control (or something inside it).
    if (handlerAbove<IPointerClickHandler>(hit.object) == pressed)
      send<IPointerClickHandler>(pressed, "click handler",
                                 [&](IPointerClickHandler& h) { h.onPointerClick(data); });
  }
  // Only a drag that passed the threshold gets an end-drag, and a cancelled one gets it too, so
  // each begin-drag is paired while the target lives.
  if (data.dragging)
    if (SceneObject* d = data.pointerDrag.get())
      send<IEndDragHandler>(d, "end-drag handler", [&](IEndDragHandler& h) { h.onEndDrag(data); });
  data.dragging = false;
  data.pointerPress.reset();
  data.rawPointerPress.reset();
  data.pointerDrag.reset();
}

}  // namespace engine
