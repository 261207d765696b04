// GameFlowState: the start-up's class-wide flags that rows below the start-up read (the ads manager
// shows its banners only once the game has loaded). The start-up conductor derives from it and sets them.
#pragma once

namespace gunsim {

class GameFlowState {
 public:
  // False at launch and whenever the start-up routine begins; true once the start-up has made
  // "SplashScene" the active scene. Main thread only; back to false when the application shuts down.
  static bool gameLoaded;
};

}  // namespace gunsim
