// The base of the controls: an interactable flag (also switched off by a canvas group above), and
// taking the press so it never reaches an area behind or around the control.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool value) { interactable_ = value; }
  // Interactable, enabled on an active object, and allowed by every canvas group above.
  bool isInteractable() const;
  // The graphic that shows the control (and usually takes its pointer hits).
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic);
  // Held down by a pointer right now.
  bool isPressed() const { return pressed_; }

  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;
  void onDisable() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> target_;
};

}  // namespace engine
