// Class-wide state of game code registers a reset here; the application runs them all at shutdown.
#pragma once

#include <functional>

namespace engine {

// Registers fn to run whenever an application shuts down. Call once per piece of state
// (a function-local static guard does it: `static const bool once = registerStaticReset(...)`).
bool registerStaticReset(std::function<void()> fn);
// Runs every registered reset (the application calls this after destroying its objects).
void runStaticResets();

}  // namespace engine
