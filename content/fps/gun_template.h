// The template objects of the mode-2 guns: for each gun of Mode2GunModels() its model
// ("GunFps/NAME": the Gun3D and its animator on the root, placed at the hip; the model's meshes
// below, with the magazine, the action and the muzzle flash as groups the clips move) and its shot
// object ("GunFps/NAME/Shot": the shot sound, the muzzle smoke and sparks, and the spent case that
// flies off to the right).
#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace gunsim::fps {

struct GunModelSpec;

// The shot template's name for a gun template's name.
std::string ShotTemplateName(const std::string& gunTemplate);

void RegisterGunTemplates(engine::Assets& assets);

}  // namespace gunsim::fps
