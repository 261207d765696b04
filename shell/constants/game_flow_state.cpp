// The start-up's class-wide flags and their reset when an application shuts down.
#include "shell/constants/game_flow_state.h"

#include "engine/core/statics.h"

namespace gunsim {
namespace {
// Defined here beside gameLoaded, so any use of the flag links this reset in.
[[maybe_unused]] const bool gameLoadedReset =
    engine::registerStaticReset([] { GameFlowState::gameLoaded = false; });
}  // namespace

bool GameFlowState::gameLoaded = false;

}  // namespace gunsim
