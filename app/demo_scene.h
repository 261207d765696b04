// A small scene that shows the engine at work: objects that spin, spawn, wait and go away.
#pragma once

#include "engine/core/application.h"

namespace gunsim_app {

// Registers the scene "Demo" on the application.
void RegisterDemoScene(engine::Application& app);

}  // namespace gunsim_app
