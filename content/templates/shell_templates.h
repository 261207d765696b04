// Registers the shell's template objects (the settings dialog, the loading overlay and the debug mode) and
// their pictures with the application's asset store.
#pragma once

namespace engine {
class Application;
}

namespace gunsim {

void RegisterShellTemplates(engine::Application& app);

}  // namespace gunsim
