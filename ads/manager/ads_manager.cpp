// The ads manager's life cycle, start-up, pacing clock, conditions and main-thread queue.
#include "ads/manager/ads_manager.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/helpers/time_utils.h"
#include "sdk/sdks.h"
#include "services/analytics/firebase_handle.h"

namespace gunsim {
namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// A double as a plain decimal number: up to 15 significant digits, never an exponent.
std::string PlainNumber(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char text[64];
  // %g switches to an exponent from 1e15 upwards and below 0.0001. A Unix time such as 1700000000
  // has ten digits and is printed whole.
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string out = text;
  if (out.find_first_of("eE") == std::string::npos) return out;
  // Too large or too small for %g without an exponent: fixed notation, trailing zeros trimmed.
  std::snprintf(text, sizeof text, "%.10f", value);
  out = text;
  if (out.find('.') != std::string::npos) {
    while (!out.empty() && out.back() == '0') out.pop_back();
    // The zero trimming stops at the point, which is then dropped too: 0.00001 goes from
    // "0.0000100000" to "0.00001", and 1e15 ends as "1000000000000000" without a trailing point.
    if (!out.empty() && out.back() == '.') out.pop_back();
  }
  return out;
}

// Points into the live handle's own data, so callers use it at once and do not keep it. Null means
// there is no handle, which each switch below turns into false.
const FirebaseRemoteData* RemoteSwitches() {
  FirebaseHandle* handle = FirebaseHandle::Instance();
  return handle ? &handle->remoteData : nullptr;
}

}  // namespace

// The initialiser is there for its side effect: it registers ResetClassState during static
// initialisation, before any facade exists.
const bool AdsManager::staticsRegistered_ = engine::registerStaticReset(&AdsManager::ResetClassState);

void AdsManager::ResetClassState() {
  instance_.reset();
  advertisingModules.clear();
  advertisingActiveModules.clear();
  ExtraBannerReadyConditions = {};
  std::lock_guard lock(queueMutex());
  queueOwner_ = nullptr;
  interstitalCallback = {};
  rewardedVideoCallback = {};
  waitingForRewardVideoCallback = false;
}

// A function-local static is built on first use, so the lock is ready whatever the order of static
// initialisation. It is not recursive: code that holds it must not call a function that takes it.
std::mutex& AdsManager::queueMutex() {
  static std::mutex mutex;
  return mutex;
}

// Only stores the list. The modules become active when Inititalize next builds its map from it.
void AdsManager::SetAdvertisingModules(std::vector<std::shared_ptr<AdvertisingHandler>> modules) {
  advertisingModules = std::move(modules);
}

void AdsManager::SetAdsSetting(std::shared_ptr<const gunsim::AdsSetting> adsSetting) {
  if (!adsSetting) return;
  // ExecuteRewardVideoCallback reads the settings pointer under this lock from any thread, so the
  // swap has to take it as well.
  std::lock_guard lock(queueMutex());
  settings = std::move(adsSetting);
}

bool AdsManager::SystemLogs() const { return settings->SystemLogs; }

// Takes the facade as an argument, so static code can ask about queueOwner_ while holding the
// queue lock.
bool AdsManager::SystemLogsOf(const AdsManager* manager) { return manager && manager->settings->SystemLogs; }

// --- remote switches ------------------------------------------------------------------------------

bool AdsManager::UseInter() {
  const FirebaseRemoteData* data = RemoteSwitches();
  return data && data->UseInter;
}
bool AdsManager::UseReward() {
  const FirebaseRemoteData* data = RemoteSwitches();
  return data && data->UseReward;
}
bool AdsManager::UseOpenAds() {
  const FirebaseRemoteData* data = RemoteSwitches();
  return data && data->UseOpenAds;
}
bool AdsManager::UseSmallBanner() {
  const FirebaseRemoteData* data = RemoteSwitches();
  return data && data->UseSmallBanner;
}
bool AdsManager::UseMrecBanner() {
  const FirebaseRemoteData* data = RemoteSwitches();
  return data && data->UseMrecBanner;
}
bool AdsManager::UseNative() {
  const FirebaseRemoteData* data = RemoteSwitches();
  return data && data->UseNative;
}

// --- start-up -------------------------------------------------------------------------------------

void AdsManager::Inititalize() {
  stepLoadSplash = 0;
  started_ = true;
  // The pacing clock is one condition, however often the ads are started.
  if (!pacingConditionAdded_) {
    pacingConditionAdded_ = true;
    // The chain may be copied and outlive this facade, so the condition holds a Ref instead of a
    // bare this and answers false once the Ref yields null.
    ExtraInterstitialReadyConditions.Add([ref = engine::Ref<AdsManager>(this)] {
      AdsManager* self = ref.get();
      return self != nullptr && self->CheckInterstitialTime();
    });
  }
  // Starting the ads also starts the hold-back: with the default delay of 15, the pacing condition
  // first passes more than 15 seconds from here.
  ResetInterstitialDelayTime();
  // The map is rebuilt at each start. Null entries and modules of type Disable are left out, and
  // of two modules with the same type the later one in the list wins.
  advertisingActiveModules = {};
  for (const ModulePtr& module : advertisingModules)
    if (module && module->ModuleType() != AdvertisingModules::Disable)
      advertisingActiveModules.insert_or_assign(module->ModuleType(), module);
  // The keys are copied first, so a module whose Init changes the active map cannot invalidate
  // this loop; InitModule looks each key up again.
  std::vector<AdvertisingModules> keys;
  for (const auto& entry : advertisingActiveModules) keys.push_back(entry.first);
  for (AdvertisingModules key : keys) InitModule(key);
}

void AdsManager::InitModule(AdvertisingModules m) {
  const std::string name(engine::enumName(m));
  if (ModulePtr module = ActiveModule(m)) {
    if (SystemLogs()) engine::logInfo("[AdsManager]: Module " + name + " trying to initialize!");
    module->Init(settings);
  } else if (SystemLogs()) {
    engine::logWarning("[AdsManager]: Module " + name + " is disabled!");
  }
}

// Returns a shared pointer, so the module stays alive through the caller's use of it even if the
// map is cleared meanwhile.
AdsManager::ModulePtr AdsManager::ActiveModule(AdvertisingModules m) {
  auto it = advertisingActiveModules.find(m);
  return it == advertisingActiveModules.end() ? nullptr : it->second;
}

bool AdsManager::IsModuleActive(AdvertisingModules m) { return ActiveModule(m) != nullptr; }

bool AdsManager::IsModuleInititalized(AdvertisingModules m) {
  ModulePtr module = ActiveModule(m);
  return module && module->IsInitialized();
}

// --- conditions and pacing -------------------------------------------------------------------------

namespace {
// Asks the targets in order and stops at the first false, so later conditions are not called and
// must not be relied on for side effects.
bool WalkConditions(const AdsManager::IsAdsReadyCallback& chain) {
  const auto targets = chain.Targets();  // a copy: a condition may add to the chain
  for (const auto& target : targets)
    if (!target()) return false;
  return true;
}
}  // namespace

bool AdsManager::CheckExtraInterstitialCondition() {
  if (!ExtraInterstitialReadyConditions) return true;
  const bool state = WalkConditions(ExtraInterstitialReadyConditions);
  if (SystemLogs())
    engine::logInfo(std::string("[AdsManager]: Extra condition interstitial state: ") + BoolText(state));
  return state;
}

bool AdsManager::CheckExtraBannerCondition() {
  if (!ExtraBannerReadyConditions) return true;
  const bool state = WalkConditions(ExtraBannerReadyConditions);
  if (SystemLogs())
    engine::logInfo(std::string("[AdsManager]: Extra condition banner state: ") + BoolText(state));
  return state;
}

bool AdsManager::CheckInterstitialTime() {
  const double now = TimeUtils::GetCurrentUnixTimestamp();
  if (SystemLogs())
    engine::logInfo("[AdsManager]: Interstitial Time: " + PlainNumber(lastInterstitialTime) +
                    "; Time: " + PlainNumber(now));
  // The comparison is strict: with a held-back time of 1015 the answer is still false at 1015 and
  // true just after. Before the first reset the field is 0, so the clock passes.
  return lastInterstitialTime < now;
}

void AdsManager::ResetInterstitialDelayTime() {
  // Despite its name the field holds the moment from which interstitials are allowed again, not
  // the time of the last one: a reset at 1000 with delay 15 stores 1015.
  lastInterstitialTime = TimeUtils::GetCurrentUnixTimestamp() + InterstitialShowingDelay;
}

// --- outcomes and the main-thread queue ------------------------------------------------------------

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
  if (!callback) return;
  std::lock_guard lock(queueMutex());
  if (!queueOwner_) return;
  // The record and its count change under the same lock, so the count matches the queue for any
  // thread that reads it.
  queueOwner_->mainThreadEvents.emplace_back(std::move(callback));
  ++queueOwner_->mainThreadEventsCount;
}

// Unlike the rewarded path, this clears no flag, so each outcome reported while a callback is
// stored queues its own record.
void AdsManager::ExecuteInterstitialCallback(bool result) {
  std::lock_guard lock(queueMutex());
  if (!interstitalCallback || !queueOwner_) return;
  // The record delivers to the callback stored when it runs, which a later request may have replaced.
  queueOwner_->mainThreadEvents.emplace_back(SimpleCallback([result] {
    InterstitialCallback current;
    {
      // The drain runs records without the lock, so taking it here cannot deadlock. The callback
      // is copied and then called unlocked, since it may start a new request or report an outcome
      // that needs the lock.
      std::lock_guard inner(queueMutex());
      current = interstitalCallback;
    }
    if (current) current(result);
  }));
  ++queueOwner_->mainThreadEventsCount;
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
  bool logIt = false;
  {
    // Test, clear and append in one step, so exactly one outcome passes per request.
    std::lock_guard lock(queueMutex());
    // The waiting flag is what limits a request to one outcome. If true and then false are
    // reported, the first clears the flag and the second returns here.
    if (!rewardedVideoCallback || !waitingForRewardVideoCallback || !queueOwner_) return;
    queueOwner_->mainThreadEvents.emplace_back(SimpleCallback([result] {
      RewardedVideoCallback current;
      {
        std::lock_guard inner(queueMutex());
        current = rewardedVideoCallback;
      }
      if (current) current(result);
    }));
    ++queueOwner_->mainThreadEventsCount;
    // Only the flag is cleared; the callback stays stored because the queued record reads it when
    // it runs.
    waitingForRewardVideoCallback = false;
    // Read while the lock is held, because the main thread may tear the facade down as soon as it
    // is released. The logging itself waits until after the lock.
    logIt = SystemLogsOf(queueOwner_);
  }
  if (logIt) engine::logInfo(std::string("[AdsManager]: Reward received: ") + BoolText(result));
}

void AdsManager::_ExcuteInterLoadedCallBack() {
  // _OnInterLoaded is looked up when the record runs, so a handler set between queueing and
  // draining is the one called.
  CallEventInMainThread([ref = engine::Ref<AdsManager>(this)] {
    if (AdsManager* self = ref.get())
      if (self->_OnInterLoaded) self->_OnInterLoaded();
  });
}

void AdsManager::_ExcuteInterShowCompleteCallBack() {
  if (_OnInterShowComplete) _OnInterShowComplete();
}

void AdsManager::OnAdPaid(sdk::AdValue value) {
  if (ModulePtr module = ActiveModule(adsProvider)) module->OnAdPaid(std::move(value));
}

void AdsManager::OnAppStateChanged(sdk::AppState state) {
  // The active-module map is not covered by the queue lock, so a notice from another thread must
  // reach it through a main-thread record.
  CallEventInMainThread([state] {
    // Works on a copy of the shared pointers, so a module that changes the active map in its
    // handler neither breaks the loop nor destroys a module still to be told.
    std::vector<ModulePtr> modules;
    for (const auto& entry : advertisingActiveModules) modules.push_back(entry.second);
    for (const ModulePtr& module : modules) module->OnAppStateChanged(state);
  });
}

int AdsManager::MainThreadEventsCount() const {
  std::lock_guard lock(queueMutex());
  return mainThreadEventsCount;
}

// Runs batches until a pass finds the queue empty. If A, B and C wait and B queues D, the first
// pass runs A, B, C and the second runs D. A record must not requeue itself unconditionally, or
// the loop never ends.
void AdsManager::DrainMainThreadEvents() {
  for (;;) {
    std::vector<MainThreadEvent> batch;
    {
      std::lock_guard lock(queueMutex());
      if (mainThreadEvents.empty()) {
        mainThreadEventsCount = 0;
        return;
      }
      // The swap keeps the lock short and the order intact, and leaves an empty queue for records
      // added while the batch runs.
      batch.swap(mainThreadEvents);
      mainThreadEventsCount = 0;
    }
    // Records run outside the lock, so they may queue more; those run in this same drain.
    for (const MainThreadEvent& record : batch) {
      if (!record.Callback()) continue;
      // Caught per record: the batch has already left the queue, so an exception escaping here
      // would lose the records behind it.
      try {
        record.Callback()();
      } catch (...) {
        engine::logCurrentException("AdsManager main-thread event");
      }
    }
  }
}

// --- life cycle ---------------------------------------------------------------------------------------

void AdsManager::onCreate() {
  if (instance_.get() == nullptr) {
    instance_ = this;
    // Remembered separately from instance_, so onDestroy can tell the accepted facade from a
    // rejected duplicate.
    ownsFacade_ = true;
    std::lock_guard lock(queueMutex());
    queueOwner_ = this;
  } else {
    engine::destroy(&object());
  }
  engine::dontDestroyOnLoad(&object());
}

void AdsManager::onStart() {
  if (tornDown_ || appStateSubscription_ != 0) return;
  // The source is kept so that Teardown unsubscribes from the very object subscribed to here.
  appStateSource_ = engine::app().service<sdk::Sdks>().sharedStandIns()->sharedAds();
  appStateSubscription_ = appStateSource_->appStateChanged().subscribe(&AdsManager::OnAppStateChanged);
}

void AdsManager::onUpdate() { DrainMainThreadEvents(); }

void AdsManager::onDestroy() {
  // Teardown releases the class-wide modules, so a duplicate that never became the facade must not
  // run it.
  if (ownsFacade_) Teardown();
}

void AdsManager::onApplicationQuit() {
  // Tears down the live facade whichever component gets the notice; the later onDestroy then finds
  // tornDown_ set and does nothing more.
  if (AdsManager* current = Instance()) current->Teardown();
  engine::destroy(&object());
}

void AdsManager::Teardown() {
  if (tornDown_) return;
  // Set before any work, so a call that comes back here from a module's _OnDestroy returns at
  // once.
  tornDown_ = true;
  stopAllRoutines();
  if (instance_.get() == this) instance_.reset();
  {
    std::lock_guard lock(queueMutex());
    // The stored callbacks are class-wide, so they are dropped only while this facade still owns
    // the queue; otherwise they belong to another one.
    if (queueOwner_ == this) {
      queueOwner_ = nullptr;
      // The requests went with this facade: a late report must not reach their callbacks through a
      // facade made later.
      interstitalCallback = {};
      rewardedVideoCallback = {};
      waitingForRewardVideoCallback = false;
    }
    mainThreadEvents.clear();
    mainThreadEventsCount = 0;
  }
  // Null when onStart never subscribed, in which case there is nothing to undo.
  if (appStateSource_) {
    appStateSource_->appStateChanged().unsubscribe(appStateSubscription_);
    appStateSource_.reset();
    appStateSubscription_ = 0;
  }
  std::vector<ModulePtr> modules;
  for (const auto& entry : advertisingActiveModules) modules.push_back(entry.second);
  // Runs after the lock is released, since a module may report an outcome while closing and that
  // takes the same lock. Each call is caught on its own so one failure does not keep the other
  // modules from being released.
  for (const ModulePtr& module : modules) {
    try {
      module->_OnDestroy();
    } catch (...) {
      engine::logCurrentException("AdsManager teardown");
    }
  }
}

}  // namespace gunsim
