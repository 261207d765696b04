// GameFlowHandle: the start-up conductor, one instance kept across scene loads. Its class-wide
// gameLoaded flag lives in GameFlowState, below the ads manager that reads it; the start-up sequence
// grows here.
#pragma once

#include "framework/singleton/singleton.h"
#include "shell/constants/game_flow_state.h"

namespace gunsim {

class GameFlowHandle : public PersistentSingleton<GameFlowHandle>, public GameFlowState {};

}  // namespace gunsim
