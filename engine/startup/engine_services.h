// The engine's services, made in one fixed order when an application starts (docs/engine.md). Every
// program that runs an application (the executable, the scenario runner, the test fixture, the
// benchmarks) calls createEngineServices right after making it, so the window, the headless runner
// and a test construct and destroy the same services in the same order.
#pragma once

#include "engine/core/application.h"

namespace engine {

// Makes every engine service with frame work or screen state, in the documented order; a service that
// already exists is kept. The stores (SaveLibrary, StoredPreferences) are left to their first use: they
// open database files, and what a store that cannot be opened means is the caller's to decide.
void createEngineServices(Application& app);

}  // namespace engine
