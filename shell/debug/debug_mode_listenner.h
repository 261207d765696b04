// DebugModeListenner: turns DebugMode's change notice into one of two scene-bound actions.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace gunsim {

class DebugModeListenner : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  engine::UiEvent<> debugIsOn;
  engine::UiEvent<> debugIsOff;

  // debugIsOn when the mode is on, debugIsOff when it is off.
  void DebugModeOnChanged(bool isOn);

  // Listens to DebugMode::OnChanged from its creation to its destruction.
  void onCreate() override;
  void onDestroy() override;

 private:
  engine::UiEvent<bool>::ListenerId subscription = 0;
};

}  // namespace gunsim
