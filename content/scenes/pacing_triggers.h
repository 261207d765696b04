// The interstitial pacing triggers, placed by "GameShooting" and kept across scene loads from its
// first load on, so that the start-up and the splash scene run without them.
#pragma once

namespace gunsim {

// Places the click counter, the idle timer and the collaboration timer; copies placed by later loads of the
// scene remove themselves.
void PlacePacingTriggers();

}  // namespace gunsim
