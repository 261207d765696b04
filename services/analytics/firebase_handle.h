// FirebaseHandle: the game's glue to the analytics and remote-configuration service: starts it, registers
// the six remote ad switches as defaults, fetches and activates them and reads them back. One instance,
// kept across scene loads.
#pragma once

#include "framework/singleton/singleton.h"
#include "services/analytics/firebase_remote_data.h"

namespace gunsim {

class FirebaseHandle : public PersistentSingleton<FirebaseHandle> {
 public:
  // The live switches; written on the main thread only.
  FirebaseRemoteData remoteData;
  // Writes the "[Firebase] " lines.
  bool logDebug = false;
  // Cleared when _DoInit starts, set once the switches have been read from the service.
  bool firebaseRemoteLoaded = false;

  const FirebaseRemoteData& RemoteData() const { return remoteData; }
};

}  // namespace gunsim
