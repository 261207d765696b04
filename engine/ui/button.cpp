// Buttons.
#include "engine/ui/button.h"

namespace engine {

void Button::press() {
  if (isInteractable()) onClick_.invoke();
}

// Shares press(), so pointer clicks meet the same interactable check.
void Button::onPointerClick(PointerEventData&) { press(); }

}  // namespace engine
