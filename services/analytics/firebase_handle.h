// FirebaseHandle: the game's glue to the analytics and remote-configuration service: starts it, registers
// the six remote ad switches as defaults, fetches and activates them and reads them back. One instance,
// kept across scene loads. Nothing retries: a failed, throttled or pending fetch leaves the switches at
// their starting values for the run.
//
// Roads: the dependency result arrives on the main thread (the SDK's main-thread continuation); the
// fetch and activation continuations run on the SDK's worker and hand SetAllKeys to the main-thread
// dispatcher, so the switches are only ever written on the main thread.
#pragma once

#include <atomic>
#include <memory>

#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"
#include "sdk/analytics/analytics_sdk.h"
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

  // Clears firebaseRemoteLoaded, starts the service and waits 1.5 s of scaled time; its end does not
  // mean that the service has answered.
  engine::Routine _DoInit();
  // Starts the dependency check; its answer comes to the main thread.
  void InitializeFirebaseAndStart();
  // Registers the six switches as remote defaults, then fetches.
  void InitializeFirebase();
  // Fetches with a cache expiration of zero; FetchComplete runs when the fetch ends.
  void FetchDataAsync();
  void FetchFireBase();
  // Reads the six switches from the service into remoteData (main thread).
  void SetAllKeys();

  // Whether the remote defaults have been stored and the fetched values activated: the switches are
  // read back only once both have happened, so a key the service lacks reads its registered default.
  struct RemoteReadiness {
    std::atomic<bool> defaultsStored{false};
    std::atomic<bool> activated{false};
    std::atomic<bool> handedOver{false};
  };

  // The last fetch: activates the fetched values or writes why not. Runs on the SDK's worker and
  // touches no component; `handle` receives SetAllKeys on the main thread once `readiness` is complete.
  static void FetchComplete(sdk::AnalyticsSdk& analytics, engine::Ref<FirebaseHandle> handle,
                            std::shared_ptr<RemoteReadiness> readiness);

 private:
  static sdk::AnalyticsSdk& Analytics();
  // Hands SetAllKeys to the main thread when both halves of `readiness` are done (once).
  static void HandOverWhenReady(engine::Ref<FirebaseHandle> handle,
                                const std::shared_ptr<RemoteReadiness>& readiness);
  void OnDependencies(sdk::DependencyStatus status);

  std::shared_ptr<RemoteReadiness> readiness_;
};

}  // namespace gunsim
