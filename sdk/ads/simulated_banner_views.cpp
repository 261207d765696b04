// The ads stand-in's banner views: creation with a size and a place, loads and refreshes, showing and
// hiding (a paid event comes with the first impression after each load), moving and destruction.
#include "sdk/ads/simulated_ad_objects.h"
#include "sdk/ads/simulated_mobile_ads.h"

namespace sdk {
namespace {
std::string tag(uint64_t id) { return "#" + std::to_string(id); }
}  // namespace

namespace detail {
// The request's content has no effect; false marks a load asked for by the game.
void SimBanner::load(const AdRequest&) {
  if (auto owner = sdk.lock()) owner->loadBanner(shared_from_this(), false);
}
void SimBanner::show() {
  if (auto owner = sdk.lock()) owner->bannerShown(shared_from_this(), true);
}
void SimBanner::hide() {
  if (auto owner = sdk.lock()) owner->bannerShown(shared_from_this(), false);
}
void SimBanner::destroy() {
  if (auto owner = sdk.lock()) {
    owner->destroy(shared_from_this());
  } else if (!isDestroyed.exchange(true)) {
    dropHandlers();
  }
}
void SimBanner::setPosition(AdPosition where) {
  if (auto owner = sdk.lock()) owner->placeBanner(shared_from_this(), where, 0, 0);
}
void SimBanner::setPosition(int x, int y) {
  // The empty position is what makes the coordinates count.
  if (auto owner = sdk.lock()) owner->placeBanner(shared_from_this(), std::nullopt, x, y);
}
}  // namespace detail

// The map shares ownership, so a view the game has let go of stays listed, and can still refresh,
// until destroy() is called.
std::shared_ptr<BannerView> SimulatedMobileAds::addBanner(std::shared_ptr<detail::SimBanner> banner) {
  std::lock_guard lock(mutex_);
  bannerViews_[banner->id] = banner;
  return banner;
}

std::shared_ptr<BannerView> SimulatedMobileAds::createBanner(const std::string& unitId, AdSize size,
                                                             AdPosition position) {
  recordCall("BannerView.create", {unitId, size.text(), std::string(engine::enumName(position))});
  uint64_t id;
  {
    // Held just for taking the number; addBanner locks the same mutex again further down.
    std::lock_guard lock(mutex_);
    id = nextObjectId_++;
  }
  auto banner =
      std::make_shared<detail::SimBanner>(weak_from_this(), id, unitId, size, config_.screenDensity);
  // No lock is needed yet: no other thread can reach the banner before addBanner publishes it.
  banner->position = position;
  return addBanner(std::move(banner));
}

std::shared_ptr<BannerView> SimulatedMobileAds::createBanner(const std::string& unitId, AdSize size, int xDp,
                                                             int yDp) {
  recordCall("BannerView.create", {unitId, size.text(), std::to_string(xDp) + "," + std::to_string(yDp)});
  uint64_t id;
  {
    std::lock_guard lock(mutex_);
    id = nextObjectId_++;
  }
  auto banner =
      std::make_shared<detail::SimBanner>(weak_from_this(), id, unitId, size, config_.screenDensity);
  // position stays empty, so infoOf reports these coordinates.
  banner->xDp = xDp;
  banner->yDp = yDp;
  return addBanner(std::move(banner));
}

void SimulatedMobileAds::loadBanner(const std::shared_ptr<detail::SimBanner>& banner, bool isRefresh) {
  if (!isRefresh) recordCall("BannerView.load", {banner->unit, tag(banner->id)});
  if (banner->isDestroyed) return;
  // The outcome is fixed when the load starts, not when its latency ends, so commands given during
  // the wait don't alter this load.
  LoadOutcome outcome = decideLoad(AdFormat::Banner, banner->unit);
  // No event and no new timer follow. The generation is unchanged, so a timer armed by an earlier
  // fill keeps running.
  if (outcome.kind == LoadResultKind::Never) return;
  later(outcome.latency, std::string(isRefresh ? "banner refresh " : "banner load ") + banner->unit,
        [this, banner, outcome] {
          if (banner->isDestroyed) return;
          // A failure leaves hasAd and the generation as they were, so an ad loaded earlier still
          // counts as loaded.
          if (outcome.kind != LoadResultKind::Fill) {
            LoadAdError error = loadErrorFor(outcome.kind, banner->unit);
            recordCallback("BannerView.loadFailed",
                           {banner->unit, tag(banner->id), std::to_string(error.code)});
            banner->loadFailed().raise(error);
            return;
          }
          ResolvedBehaviour behaviour = config_.behaviourFor(AdFormat::Banner, banner->unit);
          AdValue value{behaviour.paidMicros, behaviour.currency, AdValuePrecision::Precise};
          bool paidNow = false;
          uint64_t generation;
          {
            std::lock_guard lock(mutex_);
            banner->hasAd = true;
            ++banner->loads;
            // With 1500 micros a visible view is paid right after loaded, while a hidden one keeps
            // the impression pending for bannerShown. With 0 micros no paid event comes at all.
            banner->impressionPending = behaviour.paidMicros > 0;
            if (banner->visible && banner->impressionPending) {
              paidNow = true;
              banner->impressionPending = false;
            }
            // Outdates timers from earlier fills: if this makes it 4, a timer carrying 3 stops
            // when it fires. Repeated loads therefore don't pile up refresh chains.
            generation = ++banner->refreshGeneration;
          }
          recordCallback("BannerView.loaded", {banner->unit, tag(banner->id)});
          banner->loaded().raise();
          // Checked again because a loaded handler may just have destroyed the view.
          if (paidNow && !banner->isDestroyed) {
            recordCallback("BannerView.paid", detail::paidArgs(banner->unit, banner->id, value));
            banner->paid().raise(value);
          }
          // A view destroyed by a handler may still get a timer; the check at its start ends it.
          if (behaviour.refreshSeconds > 0) armBannerRefresh(banner, generation, behaviour.refreshSeconds);
        });
}

void SimulatedMobileAds::armBannerRefresh(const std::shared_ptr<detail::SimBanner>& banner,
                                          uint64_t generation, double period) {
  later(period, "banner refresh wait " + banner->unit, [this, banner, generation, period] {
    bool visible;
    {
      std::lock_guard lock(mutex_);
      if (banner->isDestroyed || generation != banner->refreshGeneration) return;
      visible = banner->visible;
    }
    // The SDK refreshes a view on screen; a hidden one waits another period.
    if (!visible) {
      // Keeps the generation and waits a whole period again. With a period of 30 seconds, a view
      // hidden at 30 and shown at 31 refreshes at 60.
      armBannerRefresh(banner, generation, period);
      return;
    }
    recordCallback("BannerView.refresh", {banner->unit, tag(banner->id)});
    // Passing true leaves BannerView.load out of the call record, since the game made no such
    // call.
    loadBanner(banner, true);
  });
}

// Serves both show and hide. The call is recorded even for a destroyed view, but then changes
// nothing.
void SimulatedMobileAds::bannerShown(const std::shared_ptr<detail::SimBanner>& banner, bool visible) {
  recordCall(visible ? "BannerView.show" : "BannerView.hide", {banner->unit, tag(banner->id)});
  ResolvedBehaviour behaviour = config_.behaviourFor(AdFormat::Banner, banner->unit);
  bool paidNow = false;
  {
    std::lock_guard lock(mutex_);
    if (banner->isDestroyed) return;
    banner->visible = visible;
    // The flag is tested and cleared under one lock, so two calls to show cannot both pay for the
    // same load.
    if (visible && banner->hasAd && banner->impressionPending) {
      paidNow = true;
      banner->impressionPending = false;
    }
  }
  if (!paidNow) return;
  AdValue value{behaviour.paidMicros, behaviour.currency, AdValuePrecision::Precise};
  // Queued even with no delay, so the paid event is not raised inside the game's call to show().
  later(0, "banner paid " + banner->unit, [this, banner, value] {
    if (banner->isDestroyed) return;
    recordCallback("BannerView.paid", detail::paidArgs(banner->unit, banner->id, value));
    banner->paid().raise(value);
  });
}

void SimulatedMobileAds::placeBanner(const std::shared_ptr<detail::SimBanner>& banner,
                                     std::optional<AdPosition> position, int xDp, int yDp) {
  recordCall("BannerView.setPosition", {banner->unit, tag(banner->id),
                                        position ? std::string(engine::enumName(*position))
                                                 : std::to_string(xDp) + "," + std::to_string(yDp)});
  std::lock_guard lock(mutex_);
  if (banner->isDestroyed) return;
  // All three are replaced together: a named place resets the coordinates to 0, and coordinates
  // clear the named place.
  banner->position = position;
  banner->xDp = xDp;
  banner->yDp = yDp;
}

void SimulatedMobileAds::destroy(const std::shared_ptr<detail::SimBanner>& banner) {
  recordCall("BannerView.destroy", {banner->unit, tag(banner->id)});
  {
    std::lock_guard lock(mutex_);
    // The first caller passes, later ones return here after being recorded. The caller's pointer
    // keeps the view alive when the map gives up its own.
    if (banner->isDestroyed.exchange(true)) return;
    bannerViews_.erase(banner->id);
    banner->visible = false;
  }
  // Done after the lock has ended, like the raising of events.
  banner->dropHandlers();
}

bool SimulatedMobileAds::refresh(const std::string& unitId) {
  std::shared_ptr<detail::SimBanner> newest;
  {
    std::lock_guard lock(mutex_);
    // Runs through all views without stopping, so with several of the same unit the last one in
    // the map's order is taken.
    for (auto& [id, banner] : bannerViews_)
      if (banner->unit == unitId) newest = banner;
  }
  if (!newest) return false;
  // The refresh is only queued here: true means a view was found, not that the load will fill.
  // Unlike the timer, this path also refreshes a hidden view.
  later(0, "banner refresh " + unitId, [this, newest] {
    if (newest->isDestroyed) return;
    recordCallback("BannerView.refresh", {newest->unit, tag(newest->id)});
    loadBanner(newest, true);
  });
  return true;
}

// Takes no lock itself, so the caller must hold mutex_, as banners() does. Named places are worked
// out from the current screen size on each call, so they follow a change of orientation.
BannerInfo SimulatedMobileAds::infoOf(const detail::SimBanner& banner) const {
  BannerInfo info;
  info.objectId = banner.id;
  info.unitId = banner.unit;
  info.size = banner.adSize;
  info.visible = banner.visible;
  info.loaded = banner.hasAd;
  info.position = banner.position;
  info.loads = banner.loads;
  int screenW = screenWidthDpNow(), screenH = screenHeightDpNow();
  int w = banner.adSize.widthDp(), h = banner.adSize.heightDp();
  // A 320 dp banner on a 360 dp wide screen starts at 20.
  int centreX = (screenW - w) / 2;
  // Coordinates set by the game are reported as given, without fitting them to the screen.
  if (!banner.position) {
    info.xDp = banner.xDp;
    info.yDp = banner.yDp;
    return info;
  }
  switch (*banner.position) {
    case AdPosition::Top:
      info.xDp = centreX, info.yDp = 0;
      break;
    case AdPosition::Bottom:
      // The top edge is reported, so the height is subtracted: a 50 dp banner on a 640 dp high
      // screen sits at 590.
      info.xDp = centreX, info.yDp = screenH - h;
      break;
    case AdPosition::TopLeft:
      info.xDp = 0, info.yDp = 0;
      break;
    case AdPosition::TopRight:
      info.xDp = screenW - w, info.yDp = 0;
      break;
    case AdPosition::BottomLeft:
      info.xDp = 0, info.yDp = screenH - h;
      break;
    case AdPosition::BottomRight:
      info.xDp = screenW - w, info.yDp = screenH - h;
      break;
    case AdPosition::Center:
      info.xDp = centreX, info.yDp = (screenH - h) / 2;
      break;
  }
  return info;
}

std::vector<BannerInfo> SimulatedMobileAds::banners() const {
  // One lock spans the whole loop, so the list shows all views at the same moment; the entries are
  // copies and don't follow later changes.
  std::lock_guard lock(mutex_);
  std::vector<BannerInfo> out;
  for (auto& [id, banner] : bannerViews_) out.push_back(infoOf(*banner));
  return out;
}

}  // namespace sdk
