// "SplashScene": the difficulty pop-up shown after the start-up, which goes on to the home scene.
#pragma once

namespace engine {
class Application;
}

namespace gunsim {

void RegisterSplashScene(engine::Application& app);

}  // namespace gunsim
