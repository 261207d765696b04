// Registers the shell's template objects (the settings dialog and the loading overlay) and their
// pictures with the application's asset store.
#pragma once

namespace engine {
class Application;
}

namespace gunsim {

void RegisterShellTemplates(engine::Application& app);

}  // namespace gunsim
