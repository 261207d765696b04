// The weapon-model sample scene "WeaponSample": a rifle on a stand with its muzzle, cartridge ejector
// and spotlight holder, a camera slowly orbiting it, and the sample's immediate-mode controls. No
// other scene leads here; a scenario opens it with `scene WeaponSample`.
#pragma once

namespace engine {
class Application;
}

namespace gunsim::sample {

inline constexpr const char* kWeaponSampleScene = "WeaponSample";
inline constexpr const char* kShotTemplate = "Sample/Shot";
inline constexpr const char* kCartridgeTemplate = "Sample/Cartridge";
inline constexpr const char* kSpotLightTemplate = "Sample/SpotLight";

void RegisterWeaponSampleScene(engine::Application& app);

}  // namespace gunsim::sample
