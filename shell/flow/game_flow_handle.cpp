// The start-up conductor.
#include "shell/flow/game_flow_handle.h"

#include "engine/core/statics.h"

namespace gunsim {
namespace {
// Defined here beside gameLoaded, so any use of the flag links this reset in.
[[maybe_unused]] const bool gameLoadedReset =
    engine::registerStaticReset([] { GameFlowHandle::gameLoaded = false; });
}  // namespace

bool GameFlowHandle::gameLoaded = false;

}  // namespace gunsim
