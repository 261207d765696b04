// The main camera of a scene drawn by its canvases: it clears the screen to the scene's background.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace gunsim {

engine::Camera* MakeMainCamera(engine::Color background);

}  // namespace gunsim
