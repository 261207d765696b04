// DebugMode: the hidden debug switch and its small panel of toggles. The switch is stored in the
// stored preferences under "DebugModeIsOn", so it survives restarts; the tenth step of Count turns it
// on and any step beyond turns it off. Its changes are announced through the class-wide OnChanged. The
// panel offers slow motion (time scale 0.5), an auto-play flag other code may read, and a toggle that
// shows or hides the panel's buttons. One instance, kept across scene loads; a later one destroys
// its own object.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"
#include "framework/singleton/singleton.h"

namespace gunsim {

class DebugMode : public PersistentSingleton<DebugMode> {
 public:
  static constexpr const char* kPreferenceKey = "DebugModeIsOn";
  // Taps on the hidden spot that turn the mode on.
  static constexpr int kStepsToTurnOn = 10;

  using OnDelegateChanged = engine::UiEvent<bool>;
  // The change notice; its value is true when debug mode is on.
  static OnDelegateChanged& OnChanged();

  // The instance's counter; 0 without an instance.
  static int Count();
  // Stores the counter (nothing without an instance). Exactly 10 turns the mode on and logs "Debug
  // mode is ON"; 11 or more clears the counter and turns it off.
  static void SetCount(int value);
  // The stored switch, read from the stored preferences on first use.
  static bool IsOn();
  // Turning off clears the instance's counter. Stores the switch and saves at once, logs "Debug mode
  // is ON" or "... OFF", and raises OnChanged.
  static void SetIsOn(bool value);
  // The auto-play and slow-motion toggles of the instance; false without them.
  static bool IsAutoPlay();
  static bool IsSlowMotion();

  // --- set by the building code --------------------------------------------------------------------
  float slowMotion = 0.5f;  // the time scale while slow motion is on
  engine::Ref<engine::Toggle> slowMotionToggle;
  engine::Ref<engine::Toggle> autoPlayToggle;
  engine::Ref<engine::Toggle> showHideToggle;

  // Shows (0.1 alpha on its image) or hides (alpha 0) the panel: the first child of this object, and
  // every child of it but the one named buttonName (the show/hide toggle stays, to show them again).
  void ShowHideButtons(const std::string& buttonName, bool active);

  // First frame: tells the listeners that exist the stored state, and wires the slow-motion and
  // show/hide toggles.
  void onStart() override;

 private:
  int count = 0;
};

}  // namespace gunsim
