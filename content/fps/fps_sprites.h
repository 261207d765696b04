// The pictures of mode 2 and of the weapon-model sample, registered by name with their pixel sizes;
// the files are SVGs under assets/fps/ and assets/sample/.
#pragma once

namespace engine {
class Assets;
}

namespace gunsim::fps {

namespace sprites {
inline constexpr const char* kCrosshair = "fps/crosshair";
inline constexpr const char* kShoot = "fps/shoot";
inline constexpr const char* kReloadPicture = "fps/reload_picture";
inline constexpr const char* kScopeButton = "fps/scope_button";
inline constexpr const char* kReloadButton = "fps/reload_button";
inline constexpr const char* kBack = "fps/back";
inline constexpr const char* kSetting = "fps/setting";
inline constexpr const char* kRound = "fps/round";
inline constexpr const char* kSightView = "fps/sight_view";
inline constexpr const char* kScopeLens = "fps/scope_lens";
inline constexpr const char* kSampleFocusOn = "sample/focus_on";
inline constexpr const char* kSampleFocusOff = "sample/focus_off";
inline constexpr const char* kSampleShoot = "sample/shoot";
inline constexpr const char* kSampleReload = "sample/reload";
}  // namespace sprites

void RegisterFpsSprites(engine::Assets& assets);

}  // namespace gunsim::fps
