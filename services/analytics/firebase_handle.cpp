// Start-up of the analytics service and the remote switches.
#include "services/analytics/firebase_handle.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "framework/helpers/date_time.h"
#include "sdk/sdks.h"
#include "services/analytics/firebase_log_handle.h"

namespace gunsim {

// Brings the analytics service up and copies its remote switches into remoteData. A passed
// dependency check opens event logging, then starts two independent jobs: storing the defaults and
// fetching. Their callbacks meet in a shared RemoteReadiness, and whichever completes it queues
// SetAllKeys for the main thread. A failed check stops the chain before either job starts.
sdk::AnalyticsSdk& FirebaseHandle::Analytics() { return engine::app().service<sdk::Sdks>().analytics(); }

engine::Routine FirebaseHandle::_DoInit() {
  firebaseRemoteLoaded = false;
  InitializeFirebaseAndStart();
  co_await engine::WaitSeconds(1.5);
}

void FirebaseHandle::InitializeFirebaseAndStart() {
  Analytics().checkAndFixDependencies(
      [handle = engine::Ref<FirebaseHandle>(this)](sdk::DependencyStatus status) {
        if (FirebaseHandle* self = handle.get()) self->OnDependencies(status);
      });
}

void FirebaseHandle::OnDependencies(sdk::DependencyStatus status) {
  // Leaving here keeps AnalyticStatus as it was and firebaseRemoteLoaded false, so waiting code
  // must not count on that flag ever turning true.
  if (status != sdk::DependencyStatus::Available) {
    if (logDebug)
      engine::logError("[Firebase] Could not resolve all Firebase dependencies: " +
                       std::string(sdk::dependencyStatusName(status)));
    return;
  }
  Analytics().defaultApp();
  if (logDebug) engine::logInfo("[Firebase] Init firebase successful");
  // Events may be sent from this point; they do not wait for the remote switches.
  FirebaseLogHandle::AnalyticStatus = FirebaseStatus::Initialized;
  InitializeFirebase();
}

void FirebaseHandle::InitializeFirebase() {
  // The defaults are whatever remoteData holds at this moment, so values changed earlier become
  // the fallbacks.
  sdk::RemoteDefaults defaults;
  for (const auto& [key, field] : FirebaseRemoteData::kSwitches)
    defaults.emplace_back(key, remoteData.*field);
  // Must come before both requests: the defaults callback and the fetch below have to share this
  // one object.
  readiness_ = std::make_shared<RemoteReadiness>();
  // The fetch starts at once, without waiting for the defaults; the switches are read back only once
  // the defaults are stored too, so a slow registration cannot turn a missing key into false.
  Analytics().setDefaults(defaults, [handle = engine::Ref<FirebaseHandle>(this), readiness = readiness_] {
    readiness->defaultsStored = true;
    HandOverWhenReady(handle, readiness);
  });
  FetchDataAsync();
}

void FirebaseHandle::FetchDataAsync() {
  // Fetched without registering defaults, there is nothing to wait for; after an earlier read-back the
  // defaults are stored already, and this fetch reads the switches back once more on its own.
  if (!readiness_ || readiness_->handedOver) {
    // Callbacks of an earlier fetch keep their own object alive, so they cannot set flags on the
    // new one.
    readiness_ = std::make_shared<RemoteReadiness>();
    readiness_->defaultsStored = true;
  }
  sdk::AnalyticsSdk* analytics = &Analytics();  // the SDK outlives its own worker's callbacks
  analytics->fetch(std::chrono::seconds(0),
                   [analytics, handle = engine::Ref<FirebaseHandle>(this), readiness = readiness_] {
                     FetchComplete(*analytics, handle, readiness);
                   });
}

void FirebaseHandle::FetchFireBase() { FetchDataAsync(); }

void FirebaseHandle::FetchComplete(sdk::AnalyticsSdk& analytics, engine::Ref<FirebaseHandle> handle,
                                   std::shared_ptr<RemoteReadiness> readiness) {
  const sdk::FetchInfo info = analytics.lastFetchInfo();
  switch (info.status) {
    case sdk::LastFetchStatus::Success:
      // The activation's result is ignored: the switches are read back whichever value it carries.
      analytics.activate([handle, readiness](bool) {
        readiness->activated = true;
        HandOverWhenReady(handle, readiness);
      });
      break;
    // This case and the failures below leave activated unset, so this fetch queues no read-back.
    case sdk::LastFetchStatus::Pending:
      engine::logInfo("[Firebase Remote] Latest Fetch call still pending.");
      break;
    case sdk::LastFetchStatus::Failure:
      if (info.failureReason == sdk::FetchFailureReason::Throttled) {
        // The constant moves a tick count starting at 1970 onto DateTime's own origin.
        const DateTime end(engine::unixTicks(info.throttledEndTime) + engine::kTicksAt1970,
                           DateTimeKind::Utc);
        engine::logInfo("[Firebase Remote] Fetch throttled until " + end.ToString());
      } else if (info.failureReason == sdk::FetchFailureReason::Error) {
        engine::logInfo("[Firebase Remote] Fetch failed for unknown reason");
      }
      break;
  }
}

void FirebaseHandle::HandOverWhenReady(engine::Ref<FirebaseHandle> handle,
                                       const std::shared_ptr<RemoteReadiness>& readiness) {
  // Each caller sets its flag first, and the exchange is reached only when both are set. If
  // activation comes first, defaultsStored is still false and the call returns with handedOver
  // untouched; the defaults callback then passes. Should both arrive together, the exchange lets
  // one through.
  if (!readiness->defaultsStored || !readiness->activated || readiness->handedOver.exchange(true)) return;
  try {
    MainThreadDispatcher::Enqueue([handle] {
      if (FirebaseHandle* self = handle.get()) self->SetAllKeys();
    });
  } catch (const std::exception& error) {
    engine::logException("FirebaseHandle activation", error);
  }
}

void FirebaseHandle::SetAllKeys() {
  sdk::AnalyticsSdk& analytics = Analytics();
  // The same table fed the defaults, so a switch added to it is both registered and read back.
  for (const auto& [key, field] : FirebaseRemoteData::kSwitches)
    remoteData.*field = analytics.getBoolean(key);
  if (logDebug) engine::logInfo("[Firebase] Load remote config success!");
  // Set last, so code that sees the flag on the main thread finds the switches already filled.
  firebaseRemoteLoaded = true;
}

}  // namespace gunsim
