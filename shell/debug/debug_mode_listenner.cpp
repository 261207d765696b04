// DebugModeListenner's subscription.
#include "shell/debug/debug_mode_listenner.h"

#include "shell/debug/debug_mode.h"

namespace gunsim {

// Passes each notice on to one of two events, subscribing in onCreate so that it can hear the
// state DebugMode announces in its onStart.
void DebugModeListenner::DebugModeOnChanged(bool isOn) {
  if (isOn)
    debugIsOn.invoke();
  else
    debugIsOff.invoke();
}

void DebugModeListenner::onCreate() {
  subscription = DebugMode::OnChanged().addListener(this, [this](bool isOn) { DebugModeOnChanged(isOn); });
}

// Without this the event would keep a handler whose captured this is gone.
void DebugModeListenner::onDestroy() { DebugMode::OnChanged().removeListener(subscription); }

}  // namespace gunsim
