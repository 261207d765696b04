// A button: a click (press and release over it) runs its click handlers while it is interactable.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }

  // Clicks the button as a tap would (nothing when it is not interactable).
  void press();

  void onPointerClick(PointerEventData& event) override;

 private:
  UiEvent<> onClick_{"button click handler"};
};

}  // namespace engine
