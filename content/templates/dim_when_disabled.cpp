// Dimming a control that cannot be pressed.
#include "content/templates/dim_when_disabled.h"

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace gunsim {

// Touches the picture only when the control's interactable state has flipped since the last
// update. Going dim saves the current alpha and scales it by 0.45, so 0.8 becomes 0.36; coming
// back restores the saved value.
void DimWhenDisabled::onLateUpdate() {
  engine::Selectable* selectable = control.get();
  engine::Graphic* graphic = picture.get();
  if (!selectable || !graphic) return;
  const bool dim = !selectable->isInteractable();
  if (dim == dimmed_) return;
  dimmed_ = dim;
  engine::Color color = graphic->color();
  if (dim) fullAlpha_ = color.a;
  color.a = dim ? fullAlpha_ * kDimmedStrength : fullAlpha_;
  graphic->setColor(color);
}

}  // namespace gunsim
