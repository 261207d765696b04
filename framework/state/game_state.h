// GameState: the game's one current state as GameStateManager holds it, stored as an integer.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

// Gives each game state a fixed number and a readable name. The numbers live in the enum and the
// names in a separate table specialised for it, so a new state has to be entered in both. The
// state manager looks the names up when it logs a change.
enum class GameState {
  None = 0,
  Main = 1,
  Load = 2,
  Init = 3,
  Ready = 4,
  Play = 5,
  Pause = 6,
  ReviceContinue = 7,
  ReviceCheckPoint = 8,
  WaitGameOver = 9,
  GameOver = 10,
  WaitComplete = 11,
  Complete = 12,
  Restart = 13,
  Next = 14,
  Shop = 15,
  Tutorial = 16,
  Other = 999,
};

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::GameState> {
  using S = gunsim::GameState;
  // Holds 18 pairs, one for each enumerator. The numbers jump from 16 (Tutorial) to 999 (Other),
  // so a state's number cannot serve as an index here.
  static constexpr std::pair<S, std::string_view> entries[] = {
      {S::None, "None"},
      {S::Main, "Main"},
      {S::Load, "Load"},
      {S::Init, "Init"},
      {S::Ready, "Ready"},
      {S::Play, "Play"},
      {S::Pause, "Pause"},
      {S::ReviceContinue, "ReviceContinue"},
      {S::ReviceCheckPoint, "ReviceCheckPoint"},
      {S::WaitGameOver, "WaitGameOver"},
      {S::GameOver, "GameOver"},
      {S::WaitComplete, "WaitComplete"},
      {S::Complete, "Complete"},
      {S::Restart, "Restart"},
      {S::Next, "Next"},
      {S::Shop, "Shop"},
      {S::Tutorial, "Tutorial"},
      {S::Other, "Other"},
  };
};
