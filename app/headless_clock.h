// The device's wall clock of a headless run: it starts at the real time and moves with the game's
// frames, so the clock-paced parts of the game (the interstitial pacing, time texts, timestamps) see
// the same seconds as the frames that run as fast as the machine allows.
#pragma once

#include <memory>

#include "engine/core/clock.h"

namespace engine {
class Application;
}

namespace gunsim_app {

// A clock standing at the system's time now, with the system's local offset.
std::shared_ptr<engine::ManualWallClock> MakeHeadlessWallClock();

// Moves the clock on by every frame's unscaled time, before anything of the frame reads it.
void FollowFrames(engine::Application& app, std::shared_ptr<engine::ManualWallClock> clock);

}  // namespace gunsim_app
