// The pictures of the settings dialog, the loading overlay and the splash pop-up, registered by name
// with their pixel sizes; the files are SVGs under assets/ui/.
#pragma once

namespace engine {
class Assets;
}

namespace gunsim {

namespace shell_sprites {
inline constexpr const char* kPanel = "ui/panel";
inline constexpr const char* kButton = "ui/button";
inline constexpr const char* kClose = "ui/close";
inline constexpr const char* kSpinner = "ui/spinner";
inline constexpr const char* kBar = "ui/bar";
inline constexpr const char* kLoadingBreak1 = "ui/loading_break_1";
inline constexpr const char* kLoadingBreak2 = "ui/loading_break_2";
inline constexpr const char* kHapticOn = "ui/haptic_on";
inline constexpr const char* kHapticOff = "ui/haptic_off";
inline constexpr const char* kEffectOn = "ui/effect_on";
inline constexpr const char* kEffectOff = "ui/effect_off";
inline constexpr const char* kFlashOn = "ui/flash_on";
inline constexpr const char* kFlashOff = "ui/flash_off";
inline constexpr const char* kChoiceOn = "ui/choice_on";
inline constexpr const char* kChoiceOff = "ui/choice_off";
inline constexpr const char* kTick = "ui/tick";
}  // namespace shell_sprites

void RegisterShellSprites(engine::Assets& assets);

}  // namespace gunsim
