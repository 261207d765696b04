// The game-state manager's requests and its one state change.
#include "framework/state/game_state_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "framework/events/class_wide_event.h"

namespace gunsim {

// Moves the single live manager from state to state and tells the subscribers. Most requests go
// through Request, which stores the payload and then calls SetCurrentState; that function drops
// repeats, shifts the current state into last, logs and announces. Main, Ready and Pause each take
// a slightly different route into the same function. The payload has to be stored before the state
// is written, because the announcement reads it from the manager.
GameStateManager::StateEvent& GameStateManager::OnGameStateChanged() {
  return ClassWideEvent<GameStateManager, StateEvent>("GameStateManager.OnGameStateChanged handler");
}

GameState GameStateManager::CurrentState() {
  const GameStateManager* manager = Instance();
  return manager ? manager->current : GameState::None;
}

GameState GameStateManager::Last() {
  const GameStateManager* manager = Instance();
  if (!manager) throw std::runtime_error("");
  return manager->last;
}

GameStateManager& GameStateManager::Checked() {
  GameStateManager* manager = Instance();
  if (!manager) throw std::runtime_error(kMissingMessage);
  return *manager;
}

void GameStateManager::SetCurrentState(GameState value) {
  GameStateManager* manager = Instance();
  // A repeated state ends here with no log line and no announcement, although Request has already
  // replaced the stored data by then.
  if (!manager || manager->current == value) return;
  // The old state must be saved before it is overwritten: going from Play to Pause leaves last at
  // Play and current at Pause.
  manager->last = manager->current;
  manager->current = value;
  engine::logInfo("StateChanged: " + std::string(engine::enumName(manager->last)) + " --> " +
                  std::string(engine::enumName(manager->current)));
  // Copies, so that a handler's own request cannot change what the others are told.
  const GameState current = manager->current;
  const GameState last = manager->last;
  // The payload is copied too, since a request made by a handler overwrites manager->data while
  // this announcement is still running.
  const std::any data = manager->data;
  OnGameStateChanged().invoke(current, last, data);
}

void GameStateManager::Request(GameState state, std::any data) {
  // Without a manager this throws before anything is stored or changed.
  Checked().data = std::move(data);
  SetCurrentState(state);
}

void GameStateManager::Main(bool force, std::any data) {
  Checked();
  // Passing through None makes a request for Main count as a change even when Main is already
  // current: subscribers hear Main to None, then None to Main, and last ends as None. The None
  // announcement still carries the previous request's data, as the new payload is stored
  // afterwards.
  if (force) SetCurrentState(GameState::None);
  Request(GameState::Main, std::move(data));
}

void GameStateManager::Load(std::any data) { Request(GameState::Load, std::move(data)); }
void GameStateManager::Init(std::any data) { Request(GameState::Init, std::move(data)); }

void GameStateManager::Ready(std::any data) {
  GameStateManager* manager = Instance();
  if (!manager) throw std::runtime_error("");
  manager->data = std::move(data);
  SetCurrentState(GameState::Ready);
}

void GameStateManager::Play(std::any data) { Request(GameState::Play, std::move(data)); }
// Bypasses Request, so subscribers receive the payload left by the request before it, such as the
// one given to Play.
void GameStateManager::Pause() { SetCurrentState(GameState::Pause); }
void GameStateManager::Restart(std::any data) { Request(GameState::Restart, std::move(data)); }

void GameStateManager::Revice(bool isCheckpoint, std::any data) {
  Request(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateManager::WaitGameOver(std::any data) { Request(GameState::WaitGameOver, std::move(data)); }
void GameStateManager::GameOver(std::any data) { Request(GameState::GameOver, std::move(data)); }
void GameStateManager::WaitComplete(std::any data) { Request(GameState::WaitComplete, std::move(data)); }
void GameStateManager::Complete(std::any data) { Request(GameState::Complete, std::move(data)); }
void GameStateManager::Next(std::any data) { Request(GameState::Next, std::move(data)); }
void GameStateManager::Shop(std::any data) { Request(GameState::Shop, std::move(data)); }
void GameStateManager::Other(std::any data) { Request(GameState::Other, std::move(data)); }

}  // namespace gunsim
