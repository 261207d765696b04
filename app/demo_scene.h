// The demo scene shown until the game's scenes exist: the UI toolkit at work (a canvas with images,
// labels, buttons, a slider, a scroll list and a dialog that pops in with a tween), a few world
// objects through the main camera, and a rewarded video asked of the ads manager behind a button.
//
// Objects a scenario can reach: DemoCanvas/Counter, DemoCanvas/TapButton, DemoCanvas/VolumeSlider,
// DemoCanvas/VolumeLabel, DemoCanvas/List (rows List/Content/Row1..Row20), DemoCanvas/DialogButton,
// DemoCanvas/AdButton, DemoCanvas/Dialog (inactive until opened) with Dialog/Panel/CloseButton.
#pragma once

#include "engine/core/application.h"

namespace gunsim_app {

inline constexpr const char* kDemoSceneName = "Demo";

// Registers the demo's sprites and the scene "Demo" on the application.
void RegisterDemoScene(engine::Application& app);

}  // namespace gunsim_app
