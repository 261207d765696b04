// The template object of the settings dialog: a full-screen canvas dimming what is under it, and a
// panel (the part that pops in and out) with the haptic, effect and flash switches and a close button.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kSettingDialogTemplate = "UISetting";

// Builds a fresh settings dialog: "UISetting" > "Panel" > "Haptic"/"Effect"/"Flash" (each holding its
// switch "Switch") and "BtnClose".
engine::SceneObject* BuildSettingDialog(engine::Application& app);

}  // namespace gunsim
