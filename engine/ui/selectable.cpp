// Selectable controls.
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::isInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

Graphic* Selectable::targetGraphic() const {
  // The handle gives null when no graphic was set or the set one is gone; the object's own Graphic
  // then stands in.
  if (Graphic* g = target_.get()) return g;
  return getComponent<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* graphic) { target_ = graphic; }

// Decided once, at the press: switching the control off while held leaves pressed_ true until
// release or disable.
void Selectable::onPointerDown(PointerEventData&) { pressed_ = isInteractable(); }

void Selectable::onPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine
