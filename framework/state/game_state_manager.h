// GameStateManager: holds the game's one current state and announces every change, with the state
// before it and the payload of the request, to the subscribers of OnGameStateChanged. States change
// only through the class-wide requests, one per state (none for Tutorial). Kept across scene loads;
// the first manager wins and a later one destroys its own object.
#pragma once

#include <any>
#include <functional>

#include "engine/ui/ui_event.h"
#include "framework/singleton/singleton.h"
#include "framework/state/game_state.h"

namespace gunsim {

class GameStateManager : public PersistentSingleton<GameStateManager> {
 public:
  static constexpr const char* kMissingMessage =
      "GameStateManager could not find the GameStateManager object. Please ensure you have added the "
      "Base/GameStateManager Prefab to your scene.";

  // (current, last, data): the new state, the one before it and the request's payload.
  using StateDelegate = std::function<void(GameState current, GameState last, const std::any& data)>;
  using StateEvent = engine::UiEvent<GameState, GameState, const std::any&>;

  // The class-wide change event; a handler that throws is logged and the others still run.
  static StateEvent& OnGameStateChanged();

  // The live manager's state; None when there is none.
  static GameState CurrentState();
  // The state before it. Throws (an error with no message) without a live manager.
  static GameState Last();

  // The requests. Each stores its data, then writes its state; a change is logged as
  // "StateChanged: <last> --> <current>" and announced, writing the state it already has does
  // nothing. Those marked "checked" throw std::runtime_error(kMissingMessage) without a live manager.
  static void Main(bool force, std::any data);           // checked; with force, None is written first
  static void Load(std::any data);                       // checked
  static void Init(std::any data);                       // checked
  static void Ready(std::any data);                      // throws an error with no message without a manager
  static void Play(std::any data);                       // checked
  static void Pause();                                   // keeps the data; nothing without a manager
  static void Restart(std::any data);                    // checked
  static void Revice(bool isCheckpoint, std::any data);  // checked: ReviceCheckPoint or ReviceContinue
  static void WaitGameOver(std::any data);               // checked
  static void GameOver(std::any data);                   // checked
  static void WaitComplete(std::any data);               // checked
  static void Complete(std::any data);                   // checked
  static void Next(std::any data);                       // checked
  static void Shop(std::any data);                       // checked
  static void Other(std::any data);                      // checked

  // Forwarders for binding to UI events.
  void SetMain(bool force) { Main(force, {}); }
  void SetLoad() { Load({}); }
  void SetInit() { Init({}); }
  void SetReady(std::any data) { Ready(std::move(data)); }
  void SetPlay() { Play({}); }
  void SetRestart() { Restart({}); }
  void SetRevice(bool isCheckpoint) { Revice(isCheckpoint, {}); }
  void SetGameOver() { GameOver({}); }
  void SetComplete() { Complete({}); }

 private:
  // The live manager, or a throw of the missing-manager error.
  static GameStateManager& Checked();
  // The state change itself; nothing without a live manager.
  static void SetCurrentState(GameState value);
  static void Request(GameState state, std::any data);

  GameState current = GameState::None;
  GameState last = GameState::None;
  std::any data;
};

}  // namespace gunsim
