// The game-state listener's subscription and reaction.
#include "framework/state/game_state_listener.h"

namespace gunsim {

// Ties the component to the manager's change event from creation to destruction, and raises
// onStateChanged when the announced state is the chosen one.
void GameStateListener::onCreate() {
  subscription = GameStateManager::OnGameStateChanged().addListener(
      this, [this](GameState current, GameState, const std::any&) { OnGameStateChanged(current); });
}

// The subscribed lambda holds a plain this, so it must not outlive the component.
void GameStateListener::onDestroy() { GameStateManager::OnGameStateChanged().removeListener(subscription); }

void GameStateListener::OnGameStateChanged(GameState current) {
  if ((isActive || listeningOnDisable) && current == state) onStateChanged.invoke();
}

}  // namespace gunsim
