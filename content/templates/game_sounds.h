// The game's sound effects: every WAV file in assets/sounds/ (written by tools/make_sounds.py from
// tools/sounds.txt) registered as an audio clip under its file name without ".wav", with its length.
#pragma once

namespace engine {
class Assets;
}

namespace gunsim {

// The clip names the mode-1 screens play besides each gun's own shot.
namespace game_sounds {
inline constexpr const char* kEmptyClick = "empty_click";
inline constexpr const char* kReload = "reload";
}  // namespace game_sounds

// Registers the clips; a file that is not a readable PCM WAV is skipped with a warning.
void RegisterGameSounds(engine::Assets& assets);

}  // namespace gunsim
