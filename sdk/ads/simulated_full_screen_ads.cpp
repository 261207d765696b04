// The ads stand-in's interstitial, rewarded and app-open ads: loads, readiness, shows run step by step
// from their script, closing by hand, expiry and destruction.
#include <cmath>

#include "engine/core/log.h"
#include "sdk/ads/simulated_ad_objects.h"
#include "sdk/ads/simulated_mobile_ads.h"

namespace sdk {
namespace {
std::string tag(uint64_t id) { return "#" + std::to_string(id); }
}  // namespace

// The outcome is decided when the load is called, so scripted answers are used up in call order,
// while the ad object is created only when the delayed task runs. The latency therefore never eats
// into the ad's expiry time.
template <class Ad>
void SimulatedMobileAds::loadFullScreen(AdFormat format, const std::string& unitId,
                                        LoadCallback<Ad> completion) {
  const std::string name = detail::className(format);
  recordCall(name + ".load", {unitId});
  LoadOutcome outcome = decideLoad(format, unitId);
  // The call stays recorded, but nothing is queued, so the completion is dropped without ever
  // being called.
  if (outcome.kind == LoadResultKind::Never) return;
  // The ad gets a weak pointer back to this object, because fullScreens_ owns the ads and a strong
  // one kept by an ad would form a cycle that frees neither.
  std::weak_ptr<SimulatedMobileAds> self = weak_from_this();
  later(outcome.latency, std::string(engine::enumName(format)) + " load " + unitId,
        [this, self, format, unitId, outcome, name, completion = std::move(completion)] {
          if (outcome.kind != LoadResultKind::Fill) {
            LoadAdError error = loadErrorFor(outcome.kind, unitId);
            recordCallback(name + ".loadFailed", {unitId, std::to_string(error.code)});
            if (completion) completion(nullptr, error);
            return;
          }
          double expiry = config_.behaviourFor(format, unitId).expirySeconds;
          std::shared_ptr<detail::SimFullScreenAd<Ad>> ad;
          {
            // The lock covers only the creation and registration of the ad. It must be released
            // before the completion runs, since a completion that calls show() locks the same
            // non-recursive mutex.
            std::lock_guard lock(mutex_);
            ad = std::make_shared<detail::SimFullScreenAd<Ad>>(self, nextObjectId_++, format, unitId);
            // An absolute time on the worker's clock, with 0 meaning that the ad never expires. An
            // ad delivered at 10 with an expiry of 60 seconds gets 70.
            ad->expiresAt = expiry > 0 ? worker().now() + expiry : 0;
            // This entry keeps the ad alive, and counted by liveCount(), even when the game drops
            // its own pointer. destroy() is what removes it.
            fullScreens_[ad->id] = ad;
          }
          recordCallback(name + ".loaded", {unitId, tag(ad->id)});
          if (completion) completion(ad, std::nullopt);
        });
}

// The request is ignored here and in the two loads below: the answer depends on the format, the
// unit id, the scripts and the configuration.
void SimulatedMobileAds::loadInterstitial(const std::string& unitId, const AdRequest&,
                                          LoadCallback<InterstitialAd> completion) {
  loadFullScreen<InterstitialAd>(AdFormat::Interstitial, unitId, std::move(completion));
}

void SimulatedMobileAds::loadRewarded(const std::string& unitId, const AdRequest&,
                                      LoadCallback<RewardedAd> completion) {
  loadFullScreen<RewardedAd>(AdFormat::Rewarded, unitId, std::move(completion));
}

void SimulatedMobileAds::loadAppOpen(const std::string& unitId, const AdRequest&,
                                     LoadCallback<AppOpenAd> completion) {
  loadFullScreen<AppOpenAd>(AdFormat::AppOpen, unitId, std::move(completion));
}

// Looks only at the ad's own state. It can return true while another ad is on screen or the app is
// in the background, and show() then still refuses. The time test mirrors the one in show(): at
// exactly expiresAt the ad is no longer showable.
bool SimulatedMobileAds::canShow(const detail::SimFullScreen& ad) const {
  std::lock_guard lock(mutex_);
  if (ad.isDestroyed || ad.shown || ad.expired) return false;
  return ad.expiresAt == 0 || worker().now() < ad.expiresAt;
}

// Builds a show from the configured behaviour. Each delay counts from the step before it, not from
// the start of the show, because runShowStep() queues a step only once the previous one has run.
ShowScript SimulatedMobileAds::generatedShowScript(AdFormat format, const std::string& unitId) {
  ResolvedBehaviour b = config_.behaviourFor(format, unitId);
  // The chance is drawn only in live mode, so a generated show in stepped mode does not fail at
  // random.
  if (mode() == Mode::Live && chance(b.showFailRate))
    return {ShowStep::failed({kShowErrorInternal, "The ad failed to show.", "sdk.ads"}, b.openedAfter)};
  ShowScript script{ShowStep::opened(b.openedAfter), ShowStep::impression()};
  if (b.paidMicros > 0)
    script.push_back(ShowStep::paid({b.paidMicros, b.currency, AdValuePrecision::Precise}));
  // A negative closeAfter means that the ad is held open: the script gets no closing step, and the
  // ad stays on screen until closeCurrent() or destroy().
  bool held = b.closeAfter < 0;
  // A reward due after the close is left out: with rewardAfter 10 and closeAfter 5 the ad just
  // closes after 5. This test also keeps the subtraction below from going negative. With
  // rewardAfter 5 and closeAfter 30, the close comes 25 after the reward.
  bool rewards = format == AdFormat::Rewarded && (held || b.rewardAfter <= b.closeAfter);
  if (rewards) script.push_back(ShowStep::rewardEarned({}, b.rewardAfter));
  if (!held) script.push_back(ShowStep::closed(rewards ? b.closeAfter - b.rewardAfter : b.closeAfter));
  return script;
}

// Takes the first script found in this order: the unit's own queue, the "*" queue, the default,
// then a generated one. Queued scripts are removed as they are used, so one serves a single show.
// It changes showScripts_ without locking, so the caller must hold mutex_, as show() does.
ShowScript SimulatedMobileAds::nextShowScript(const detail::SimFullScreen& ad) {
  for (const std::string& key : {ad.unit, std::string("*")}) {
    auto it = showScripts_.find(key);
    if (it != showScripts_.end() && !it->second.empty()) {
      ShowScript script = std::move(it->second.front());
      it->second.pop_front();
      return script;
    }
  }
  if (defaultShow_) return *defaultShow_;
  return generatedShowScript(ad.format, ad.unit);
}

// Decides under the lock whether the ad may show and claims the screen at once, but leaves the
// events to queued tasks. The refusals are tested in order and the first match is reported, so an
// ad that was shown and has also expired reports that it was already shown. A refusal does not set
// shown, so an ad turned away because of the background can be tried again.
void SimulatedMobileAds::show(const std::shared_ptr<detail::SimFullScreen>& ad,
                              std::function<void(const Reward&)> onEarned) {
  const std::string name = detail::className(ad->format);
  recordCall(name + ".show", {ad->unit, tag(ad->id)});
  std::optional<AdError> refusal;
  std::shared_ptr<const ShowScript> script;
  uint64_t session = 0;
  {
    std::lock_guard lock(mutex_);
    // Showing a destroyed ad leaves only the recorded call: no failure event follows.
    if (ad->isDestroyed) return;
    auto current = onScreen_.lock();
    if (ad->shown) {
      refusal = AdError{kShowErrorAlreadyShown, "The ad has already been shown.", "sdk.ads"};
    } else if (ad->expired || (ad->expiresAt > 0 && worker().now() >= ad->expiresAt)) {
      refusal = AdError{kShowErrorExpired, "The ad has expired.", "sdk.ads"};
    } else if (current && !current->isDestroyed) {
      refusal = AdError{kShowErrorAnotherAdShowing, "Another full-screen ad is already showing.", "sdk.ads"};
    } else if (inBackground_) {
      refusal = AdError{kShowErrorAppNotInForeground, "The app is not in the foreground.", "sdk.ads"};
    } else {
      // Set before any step has run, so a second show() made straight away is refused even if the
      // ad has not opened yet.
      ad->shown = true;
      // Sessions count from 1, which leaves 0 to mean that no show is running. Queued steps carry
      // this number and stop once it no longer matches the ad's.
      ad->session = session = nextSession_++;
      ad->onEarned = std::move(onEarned);
      onScreen_ = ad;
      // The script is taken only after every check has passed, so a refused show does not use one
      // up. The steps share this one constant copy.
      script = std::make_shared<const ShowScript>(nextShowScript(*ad));
    }
  }
  if (refusal) {
    later(0, std::string(engine::enumName(ad->format)) + " failed to show " + ad->unit,
          [this, ad, name, error = *refusal] {
            if (ad->isDestroyed) return;
            recordCallback(name + ".failedToShow", {ad->unit, tag(ad->id), std::to_string(error.code)});
            ad->face().failedToShow().raise(error);
          });
    return;
  }
  if (script->empty()) return;  // on screen, silently, until closeCurrent()
  later((*script)[0].delay,
        std::string(engine::enumName(ad->format)) + " " + showStepWord((*script)[0]) + " " + ad->unit,
        [this, ad, session, script] { runShowStep(ad, session, script, 0); });
}

// Runs one step and queues the next, so a single step of a show is pending at a time. Ad state
// changes under the lock; events are raised after it is released, so that handlers can call back
// into this object.
void SimulatedMobileAds::runShowStep(const std::shared_ptr<detail::SimFullScreen>& ad, uint64_t session,
                                     const std::shared_ptr<const ShowScript>& script, size_t index) {
  const ShowStep& step = (*script)[index];
  bool ends = step.kind == ShowStepKind::Closed || step.kind == ShowStepKind::Failed;
  std::function<void(const Reward&)> onEarned;
  {
    std::lock_guard lock(mutex_);
    // A step queued before the ad was closed by hand or destroyed ends here, and the chain stops
    // with it.
    if (ad->isDestroyed || ad->session != session) return;
    if (step.kind == ShowStepKind::Opened) ad->opened = true;
    // Copied under the lock because destroy() clears the ad's own handler.
    if (step.kind == ShowStepKind::Reward) onEarned = ad->onEarned;
    if (ends) {
      // The screen is given up before the closing event is raised, so a closed handler that shows
      // the next ad is not refused because of this one.
      ad->session = 0;
      if (onScreen_.lock() == ad) onScreen_.reset();
    }
  }
  const std::string name = detail::className(ad->format);
  const std::vector<std::string> args{ad->unit, tag(ad->id)};
  FullScreenAd& face = ad->face();
  switch (step.kind) {
    case ShowStepKind::Opened:
      recordCallback(name + ".opened", args);
      face.opened().raise();
      break;
    case ShowStepKind::Impression:
      recordCallback(name + ".impression", args);
      face.impression().raise();
      break;
    case ShowStepKind::Clicked:
      recordCallback(name + ".clicked", args);
      face.clicked().raise();
      break;
    case ShowStepKind::Paid:
      recordCallback(name + ".paid", detail::paidArgs(ad->unit, ad->id, step.value));
      face.paid().raise(step.value);
      break;
    case ShowStepKind::Reward:
      // Only rewarded ads carry a reward; a reward step in another format's script is skipped.
      if (ad->format == AdFormat::Rewarded && onEarned) {
        recordCallback(name + ".rewardEarned", {ad->unit, tag(ad->id), step.reward.type});
        // An exception from the game's handler is logged and goes no further, so the closing step
        // still follows.
        try {
          onEarned(step.reward);
        } catch (...) {
          engine::logCurrentException("SDK reward handler");
        }
      }
      break;
    case ShowStepKind::Closed:
      recordCallback(name + ".closed", args);
      face.closed().raise();
      break;
    case ShowStepKind::Failed:
      recordCallback(name + ".failedToShow", {ad->unit, tag(ad->id), std::to_string(step.error.code)});
      face.failedToShow().raise(step.error);
      break;
  }
  // Steps scripted after a close or a failure are never run. A script that runs out without either
  // leaves the ad on screen.
  if (ends || index + 1 >= script->size()) return;
  const ShowStep& next = (*script)[index + 1];
  later(next.delay, std::string(engine::enumName(ad->format)) + " " + showStepWord(next) + " " + ad->unit,
        [this, ad, session, script, index] { runShowStep(ad, session, script, index + 1); });
}

// Frees the screen at once but raises the closed event from a queued task, so onScreen() is
// already empty before the game hears of the close. Returns false when no ad is up.
bool SimulatedMobileAds::closeCurrent() {
  std::shared_ptr<detail::SimFullScreen> ad;
  {
    std::lock_guard lock(mutex_);
    ad = onScreen_.lock();
    if (!ad || ad->isDestroyed) return false;
    ad->session = 0;  // the rest of its script is dropped
    onScreen_.reset();
  }
  later(0, std::string(engine::enumName(ad->format)) + " closed by hand " + ad->unit, [this, ad] {
    // The ad may be destroyed between the request and this task, and then no closed event is
    // raised.
    if (ad->isDestroyed) return;
    recordCallback(detail::className(ad->format) + ".closed", {ad->unit, tag(ad->id)});
    ad->face().closed().raise();
  });
  return true;
}

void SimulatedMobileAds::destroy(const std::shared_ptr<detail::SimFullScreen>& ad) {
  recordCall(detail::className(ad->format) + ".destroy", {ad->unit, tag(ad->id)});
  {
    std::lock_guard lock(mutex_);
    // The exchange lets only the first call do the work. The flag is set before the rest is
    // cleared, and queued tasks test it before they raise anything.
    if (ad->isDestroyed.exchange(true)) return;
    fullScreens_.erase(ad->id);
    if (onScreen_.lock() == ad) onScreen_.reset();
    ad->session = 0;
    ad->onEarned = nullptr;
  }
  ad->dropHandlers();
}

// Marks only ads already loaded, so a later load of the unit is unaffected. Ads marked before are
// not counted again: a second call in a row returns 0.
size_t SimulatedMobileAds::expire(const std::string& unitId) {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (auto& [id, ad] : fullScreens_) {
    if (ad->unit == unitId && !ad->shown && !ad->expired) {
      ad->expired = true;
      ++n;
    }
  }
  return n;
}

// An ad is reported from the moment show() accepts it, with opened still false until its opening
// step runs.
std::optional<FullScreenInfo> SimulatedMobileAds::onScreen() const {
  std::lock_guard lock(mutex_);
  auto ad = onScreen_.lock();
  if (!ad || ad->isDestroyed) return std::nullopt;
  return FullScreenInfo{ad->id, ad->format, ad->unit, ad->opened};
}

}  // namespace sdk
