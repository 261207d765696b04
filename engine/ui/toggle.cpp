// Toggles.
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // The graphic changes before the handlers run, so they see the finished state.
  showState();
  onValueChanged_.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  // No equality check here: the graphic is refreshed even for an unchanged value.
  isOn_ = on;
  showState();
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic;
  showState();
}

void Toggle::showState() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace engine
