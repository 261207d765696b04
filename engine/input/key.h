// Keyboard keys the game and the scenario runner know, with their names ("Escape", "A", "Alpha1").
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

inline constexpr int kKeyCount = int(Key::F12) + 1;

// The key's name ("Escape"); "None" for Key::None.
std::string_view keyName(Key key);
// The key with this name, ignoring case; a single letter or digit ("a", "7") names its key too.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace engine
