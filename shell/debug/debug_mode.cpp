// The debug switch, its stored flag and its panel.
#include "shell/debug/debug_mode.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/storage/stored_preferences.h"
#include "engine/ui/image.h"
#include "framework/events/class_wide_event.h"
#include "framework/extensions/color_extend.h"
#include "framework/extensions/transform_extend.h"

namespace gunsim {
namespace {

// -1 until read from the stored preferences, then 0 (off) or 1 (on).
int& isOn() {
  static int state = -1;
  // Registered once, on the first call; the reset to -1 makes the next IsOn read the stored
  // preference again.
  static const bool registered = engine::registerStaticReset([] { state = -1; });
  (void)registered;
  return state;
}

engine::StoredPreferences& Preferences() { return engine::app().service<engine::StoredPreferences>(); }

}  // namespace

DebugMode::OnDelegateChanged& DebugMode::OnChanged() {
  return ClassWideEvent<DebugMode, OnDelegateChanged>("DebugMode.OnChanged handler");
}

int DebugMode::Count() {
  const DebugMode* mode = Instance();
  return mode ? mode->count : 0;
}

void DebugMode::SetCount(int value) {
  DebugMode* mode = Instance();
  if (!mode) return;
  mode->count = value;
  // Turning on leaves the counter at 10, so the next step, 11, reaches the branch below, which
  // clears it and turns the mode off.
  if (value == kStepsToTurnOn) {
    SetIsOn(true);
    engine::logInfo("Debug mode is ON");
  } else if (mode->count > kStepsToTurnOn) {
    mode->count = 0;
    SetIsOn(false);
  }
}

bool DebugMode::IsOn() {
  // Only -1 triggers the read, so later calls use the value in memory; with nothing stored the
  // default 0 means off.
  if (isOn() == -1) isOn() = Preferences().getInt(kPreferenceKey, 0);
  return isOn() == 1;
}

void DebugMode::SetIsOn(bool value) {
  // Clearing here covers callers that switch off without going through SetCount, so turning on by
  // steps again takes the full ten.
  if (!value)
    if (DebugMode* mode = Instance()) mode->count = 0;
  // Updated before the notice goes out, so a handler that calls IsOn sees the new value. The
  // notice is raised even when the value has not changed.
  isOn() = value ? 1 : 0;
  Preferences().setInt(kPreferenceKey, isOn());
  Preferences().save();
  engine::logInfo(std::string("Debug mode is ") + (value ? "ON" : "OFF"));
  OnChanged().invoke(value);
}

bool DebugMode::IsAutoPlay() {
  const DebugMode* mode = Instance();
  const engine::Toggle* toggle = mode ? mode->autoPlayToggle.get() : nullptr;
  return toggle && toggle->isOn();
}

bool DebugMode::IsSlowMotion() {
  const DebugMode* mode = Instance();
  const engine::Toggle* toggle = mode ? mode->slowMotionToggle.get() : nullptr;
  return toggle && toggle->isOn();
}

void DebugMode::onStart() {
  OnChanged().invoke(IsOn());
  // slowMotion is read at each switch, so a later change to it counts from the next one; switching
  // off sets the scale to 1, whatever it was before.
  if (engine::Toggle* toggle = slowMotionToggle.get())
    toggle->onValueChanged().addListener(
        this, [this](bool on) { engine::Time::setTimeScale(on ? slowMotion : 1.f); });
  if (engine::Toggle* toggle = showHideToggle.get()) {
    // The handler tests this Ref before reading the toggle's name, in case the toggle has been
    // destroyed.
    const engine::Ref<engine::Toggle> self(toggle);
    toggle->onValueChanged().addListener(this, [this, self](bool on) {
      if (const engine::Toggle* shown = self.get()) ShowHideButtons(shown->object().name(), on);
    });
  }
}

void DebugMode::ShowHideButtons(const std::string& buttonName, bool active) {
  if (object().childCount() == 0) return;
  engine::SceneObject* panel = object().child(0);
  // Only the image's alpha changes; the panel object stays active, because deactivating it would
  // also hide the toggle that brings the buttons back.
  if (auto* image = panel->getComponent<engine::Image>()) ColorExtend::SetAlpha(*image, active ? 0.1f : 0.f);
  for (engine::Transform* child : TransformExtend::GetChilds(panel->transform()))
    if (child->object().name() != buttonName) child->object().setActive(active);
}

}  // namespace gunsim
