// GameStateListener: turns the announcement of one chosen state into a scene-bound event, so that
// screens react to game states without code. By default it reacts while disabled too.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "framework/state/game_state.h"
#include "framework/state/game_state_manager.h"

namespace gunsim {

class GameStateListener : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  GameState state = GameState::None;  // the state it reacts to
  engine::UiEvent<> onStateChanged;   // raised when the manager enters that state
  bool listeningOnDisable = true;     // also reacts while disabled

  // Subscribes to GameStateManager::OnGameStateChanged; unsubscribes when destroyed.
  void onCreate() override;
  void onDestroy() override;
  void onEnable() override { isActive = true; }
  void onDisable() override { isActive = false; }

 private:
  void OnGameStateChanged(GameState current);

  bool isActive = false;
  GameStateManager::StateEvent::ListenerId subscription = 0;
};

}  // namespace gunsim
