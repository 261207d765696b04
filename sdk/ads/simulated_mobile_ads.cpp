// The ads stand-in: start-up, the executor, device values, unit ids, load decisions, scripts and
// inspection. Formats live in simulated_full_screen_ads.cpp, simulated_banner_views.cpp and
// simulated_native_ads.cpp; text commands in simulated_ads_commands.cpp.
#include "sdk/ads/simulated_mobile_ads.h"

#include "sdk/ads/simulated_ad_objects.h"
#include "sdk/ads/unit_ids.h"

namespace sdk {

// The constructor is private, so std::make_shared cannot reach it. The object has to be owned by a
// shared_ptr, because loads hand out weak_from_this().
std::shared_ptr<SimulatedMobileAds> SimulatedMobileAds::create(Mode mode, Environment environment,
                                                               AdsConfig config) {
  return std::shared_ptr<SimulatedMobileAds>(
      new SimulatedMobileAds(mode, std::move(environment), std::move(config)));
}

// The base class is initialised first, so the seed is read before config is moved from. The later
// members read config_, which is declared ahead of them and so already filled.
SimulatedMobileAds::SimulatedMobileAds(Mode mode, Environment environment, AdsConfig config)
    : StandIn("ads", mode, std::move(environment), config.seed),
      config_(std::move(config)),
      initCompletes_(config_.initCompletes),
      initLatency_(config_.initLatency),
      strict_(!config_.acceptWellFormedIds),
      reportedScale_(config_.deviceScale),
      reportedSafeWidth_(config_.safeWidthDp) {
  // Units listed in the configuration count as known even under strict ids.
  for (auto& [unit, behaviour] : config_.units) knownUnits_.insert(unit);
}

// The worker is stopped before anything is cleared, because queued tasks hold a plain this
// pointer. That happens outside the lock, since those tasks take mutex_ themselves.
SimulatedMobileAds::~SimulatedMobileAds() {
  stopWorker();
  std::lock_guard lock(mutex_);
  fullScreens_.clear();
  bannerViews_.clear();
  nativeAds_.clear();
}

// The outcome and latency are read at the time of the call, so a later setInitOutcome() does not
// alter one already under way. When it is set not to complete, the completion is never called and
// this call leaves initialized_ as it was.
void SimulatedMobileAds::initialize(std::function<void(const InitializationStatus&)> completion) {
  recordCall("MobileAds.initialize");
  bool completes;
  double latency;
  {
    std::lock_guard lock(mutex_);
    completes = initCompletes_;
    latency = initLatency_;
  }
  if (!completes) return;
  later(latency, "initialize complete", [this, completion = std::move(completion)] {
    {
      std::lock_guard lock(mutex_);
      // Set before the completion runs, and the lock is released in between, so a completion that
      // asks initialized() gets true.
      initialized_ = true;
    }
    InitializationStatus status;
    status.adapters["sdk.ads.MobileAds"] = AdapterStatus{AdapterState::Ready, "Ready", 0};
    recordCallback("MobileAds.initialized");
    if (completion) completion(status);
  });
}

void SimulatedMobileAds::setIosAppPauseOnBackground(bool pause) {
  recordCall("MobileAds.setIosAppPauseOnBackground", {pause ? "true" : "false"});
}

void SimulatedMobileAds::disableMediationInitialization() {
  recordCall("MobileAds.disableMediationInitialization");
}

void SimulatedMobileAds::runOnMainThread(std::function<void()> action) {
  recordCall("MobileAds.runOnMainThread");
  if (action) environment().mainThread->post(std::move(action));
}

float SimulatedMobileAds::deviceScale() const {
  std::lock_guard lock(mutex_);
  return reportedScale_;
}

int SimulatedMobileAds::deviceSafeWidthDp() const {
  std::lock_guard lock(mutex_);
  return reportedSafeWidth_;
}

// The configured sizes are for portrait and swap in landscape: 400 by 800 gives a width of 800.
// This takes no lock, because currentOrientationAnchoredAdaptiveSize() calls it with mutex_
// already held and locking again would deadlock.
int SimulatedMobileAds::screenWidthDpNow() const {
  bool landscape = landscapeOverride_.value_or(environment().isLandscape());
  return landscape ? config_.screenHeightDp : config_.screenWidthDp;
}

int SimulatedMobileAds::screenHeightDpNow() const {
  bool landscape = landscapeOverride_.value_or(environment().isLandscape());
  return landscape ? config_.screenWidthDp : config_.screenHeightDp;
}

AdSize SimulatedMobileAds::currentOrientationAnchoredAdaptiveSize(int widthDp) const {
  std::lock_guard lock(mutex_);
  bool landscape = landscapeOverride_.value_or(environment().isLandscape());
  // kFullWidth is a marker rather than a width, so it is replaced by the screen's width in the
  // current orientation before the size is worked out.
  return AdSize::anchoredAdaptive(widthDp == AdSize::kFullWidth ? screenWidthDpNow() : widthDp, landscape);
}

// An empty id or one with surrounding spaces is refused first, even if it was registered. Being
// well formed counts only when ids are not strict.
bool SimulatedMobileAds::knownUnit(const std::string& unitId) const {
  if (unitId.empty() || hasSurroundingSpace(unitId)) return false;
  if (isTestUnitId(unitId) || knownUnits_.count(unitId)) return true;
  return !strict_ && isWellFormedUnitId(unitId);
}

// Tests run in a fixed order: the id, the network, the unit's script, then the default or the
// drawn chances. A load refused for its id or for lack of network therefore leaves the unit's
// scripted answers in the queue.
LoadOutcome SimulatedMobileAds::decideLoad(AdFormat format, const std::string& unitId) {
  ResolvedBehaviour behaviour = config_.behaviourFor(format, unitId);
  // Drawn before the checks so that failures arrive with a live delay too. In stepped mode it is
  // 0.
  double liveLatency = mode() == Mode::Live ? uniform(behaviour.latencyMin, behaviour.latencyMax) : 0;
  std::lock_guard lock(mutex_);
  if (!knownUnit(unitId)) return LoadOutcome::invalidRequest(liveLatency);
  if (!environment().reachable()) return LoadOutcome::networkError(liveLatency);
  if (auto script = loadScripts_.find(unitId); script != loadScripts_.end() && !script->second.empty()) {
    // A scripted answer keeps its own latency; the one drawn above is not applied to it.
    LoadOutcome next = script->second.front();
    script->second.pop_front();
    return next;
  }
  if (mode() == Mode::Stepped) return defaultLoad_;
  // The fill chance applies only to loads that got past this draw. With a neverRate of 0.1 and a
  // fillRate of 0.8, about 10% never answer, 72% fill and 18% give the configured failure.
  if (chance(behaviour.neverRate)) return LoadOutcome::never();
  if (chance(behaviour.fillRate)) return LoadOutcome::fill(liveLatency);
  return LoadOutcome{behaviour.failure, liveLatency};
}

void SimulatedMobileAds::registerUnit(const std::string& unitId) {
  std::lock_guard lock(mutex_);
  knownUnits_.insert(unitId);
}

void SimulatedMobileAds::scriptLoad(const std::string& unitId, LoadOutcome outcome) {
  std::lock_guard lock(mutex_);
  knownUnits_.insert(unitId);
  loadScripts_[unitId].push_back(outcome);
}

void SimulatedMobileAds::setDefaultLoad(LoadOutcome outcome) {
  std::lock_guard lock(mutex_);
  defaultLoad_ = outcome;
}

// Unlike scriptLoad(), this does not make the id known, so a unit with only a show script can
// still have its loads rejected.
void SimulatedMobileAds::scriptShow(const std::string& unitId, ShowScript script) {
  std::lock_guard lock(mutex_);
  showScripts_[unitId].push_back(std::move(script));
}

void SimulatedMobileAds::setDefaultShow(std::optional<ShowScript> script) {
  std::lock_guard lock(mutex_);
  defaultShow_ = std::move(script);
}

void SimulatedMobileAds::scriptNative(const std::string& unitId, NativeCreative creative) {
  std::lock_guard lock(mutex_);
  knownUnits_.insert(unitId);
  nativeScripts_[unitId].push_back(std::move(creative));
}

void SimulatedMobileAds::setInitOutcome(bool completes, double latency) {
  std::lock_guard lock(mutex_);
  initCompletes_ = completes;
  initLatency_ = latency;
}

void SimulatedMobileAds::setStrictUnitIds(bool strict) {
  std::lock_guard lock(mutex_);
  strict_ = strict;
}

// The state changes when the queued task runs, not when the trigger is called, so a show() made in
// between is still judged by the old state. The lock is released before the event so that handlers
// can call back in.
void SimulatedMobileAds::raiseAppState(AppState state) {
  later(0, "app state " + std::string(engine::enumName(state)), [this, state] {
    {
      std::lock_guard lock(mutex_);
      inBackground_ = state == AppState::Background;
    }
    recordCallback("MobileAds.appStateChanged", {std::string(engine::enumName(state))});
    appStateChanged_.raise(state);
  });
}

void SimulatedMobileAds::simulateBackground() { raiseAppState(AppState::Background); }
void SimulatedMobileAds::simulateForeground() { raiseAppState(AppState::Foreground); }

void SimulatedMobileAds::setDeviceScale(float scale) {
  std::lock_guard lock(mutex_);
  reportedScale_ = scale;
}

void SimulatedMobileAds::setSafeWidthDp(int widthDp) {
  std::lock_guard lock(mutex_);
  reportedSafeWidth_ = widthDp;
}

void SimulatedMobileAds::setLandscape(std::optional<bool> landscape) {
  std::lock_guard lock(mutex_);
  landscapeOverride_ = landscape;
}

size_t SimulatedMobileAds::liveCount(AdFormat format) const {
  std::lock_guard lock(mutex_);
  if (format == AdFormat::Banner) return bannerViews_.size();
  if (format == AdFormat::Native) return nativeAds_.size();
  size_t n = 0;
  // Full-screen formats share one map, so they are counted by format. Shown and expired ads count
  // too, until they are destroyed.
  for (auto& [id, ad] : fullScreens_)
    if (ad->format == format) ++n;
  return n;
}

size_t SimulatedMobileAds::liveCount() const {
  std::lock_guard lock(mutex_);
  return fullScreens_.size() + bannerViews_.size() + nativeAds_.size();
}

size_t SimulatedMobileAds::liveTextureCount() const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  // The list holds weak pointers, so it does not keep textures alive, and entries whose texture is
  // gone are skipped.
  for (auto& texture : textures_)
    if (!texture.expired()) ++n;
  return n;
}

bool SimulatedMobileAds::initialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

// Searches all three maps for the unit and keeps the match with the highest id: with an
// interstitial numbered 3 and a banner numbered 7, the banner gets the event. Returns false, and
// queues nothing, when the unit has no live object.
bool SimulatedMobileAds::emitPaid(const std::string& unitId, AdValue value) {
  std::function<void()> raise;
  {
    std::lock_guard lock(mutex_);
    uint64_t newest = 0;
    for (auto& [id, ad] : fullScreens_)
      if (ad->unit == unitId && id > newest) {
        newest = id;
        // The copied pointer keeps the ad alive until the task runs. It may be destroyed in the
        // meantime, which is why the flag is tested again there.
        raise = [this, ad = ad, value] {
          if (ad->isDestroyed) return;
          recordCallback(detail::className(ad->format) + ".paid", detail::paidArgs(ad->unit, ad->id, value));
          ad->face().paid().raise(value);
        };
      }
    for (auto& [id, banner] : bannerViews_)
      if (banner->unit == unitId && id > newest) {
        newest = id;
        raise = [this, banner = banner, value] {
          if (banner->isDestroyed) return;
          recordCallback("BannerView.paid", detail::paidArgs(banner->unit, banner->id, value));
          banner->paid().raise(value);
        };
      }
    for (auto& [id, ad] : nativeAds_)
      if (ad->unitId() == unitId && id > newest) {
        newest = id;
        raise = [this, ad = ad, value] {
          if (ad->isDestroyed) return;
          recordCallback("NativeAd.paid", detail::paidArgs(ad->unitId(), ad->id, value));
          ad->paid().raise(value);
        };
      }
    if (!raise) return false;
  }
  // Queued rather than raised here, so true means that a target was found, not that its handlers
  // have run.
  later(0, "paid " + unitId, std::move(raise));
  return true;
}

}  // namespace sdk
