// An on/off switch: a click flips it while interactable; its checkmark graphic shows only when on.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  // Runs the value-changed handlers when the value changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }
  // Enabled while on, disabled while off.
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* graphic);

  void onPointerClick(PointerEventData& event) override;
  void onEnable() override { showState(); }

 private:
  void showState();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
  UiEvent<bool> onValueChanged_{"toggle value handler"};
};

}  // namespace engine
