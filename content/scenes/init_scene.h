// "InitScene", the first scene: it places the managers kept for the whole run (the start-up conductor
// among them, which runs the start-up from its first frame) and a camera showing the loading
// background behind the loading overlay.
#pragma once

namespace engine {
class Application;
}

namespace gunsim {

void RegisterInitScene(engine::Application& app);

}  // namespace gunsim
