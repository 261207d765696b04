// GameFlowHandle: the start-up conductor, one instance kept across scene loads. For now it carries the
// class-wide gameLoaded flag that the ads manager reads; the start-up sequence grows here.
#pragma once

#include "framework/singleton/singleton.h"

namespace gunsim {

class GameFlowHandle : public PersistentSingleton<GameFlowHandle> {
 public:
  // False at launch and whenever the start-up routine begins; true once the start-up has made
  // "SplashScene" the active scene. Main thread only; back to false when the application shuts down.
  static bool gameLoaded;
};

}  // namespace gunsim
