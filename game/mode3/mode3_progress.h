// The player's progress in the target range: levels passed with each mode-3 gun (levelMode3 of the
// player record, indexed by the chosen gun). Every read and change is bounded by the record's list
// and by the level table, so a damaged record or a shorter table never indexes past either.
#pragma once

#include "game/data/data_player.h"

namespace gunsim {

// Levels passed with the chosen gun, brought into 0..levelCount; 0 when the record has no entry.
int Mode3Progress(const DataPlayer& record, int levelCount);

// After a pass of `playedLevel` (0-based): the progress becomes at least playedLevel + 1, never more
// than levelCount, so replaying a passed level raises nothing. True when the record changed.
bool RaiseMode3Progress(DataPlayer& record, int playedLevel, int levelCount);

}  // namespace gunsim
