// The ads stand-in's native ads: loaders, the ad's parts and textures, registration of clickable
// objects (after which the impression and paid events follow), clicks and destruction.
#include <functional>

#include "sdk/ads/creative_art.h"
#include "sdk/ads/simulated_ad_objects.h"
#include "sdk/ads/simulated_mobile_ads.h"

namespace sdk {
namespace {
std::string tag(uint64_t id) { return "#" + std::to_string(id); }
}  // namespace

namespace detail {
void SimNativeLoader::load(const AdRequest&) {
  if (auto owner = sdk.lock()) owner->loadNative(shared_from_this());
}

// Hands out a shared pointer taken under the lock, so a caller's texture stays alive even if
// destroy() resets the ad's own pointer a moment later.
std::shared_ptr<engine::Texture> SimNativeAd::iconTexture() const {
  std::lock_guard lock(mutex);
  return icon;
}
std::shared_ptr<engine::Texture> SimNativeAd::adChoicesLogoTexture() const {
  std::lock_guard lock(mutex);
  return adChoices;
}
std::vector<std::shared_ptr<engine::Texture>> SimNativeAd::imageTextures() const {
  std::lock_guard lock(mutex);
  return images;
}
bool SimNativeAd::registerClickableObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
  auto owner = sdk.lock();
  return owner && owner->registerClickable(shared_from_this(), objects);
}
void SimNativeAd::destroy() {
  if (auto owner = sdk.lock()) {
    owner->destroy(shared_from_this());
  } else if (!isDestroyed.exchange(true)) {
    std::lock_guard lock(mutex);
    icon.reset();
    adChoices.reset();
    images.clear();
    clickable.clear();
    dropHandlers();
  }
}
}  // namespace detail

std::shared_ptr<NativeAdLoader> SimulatedMobileAds::createNativeLoader(const std::string& unitId) {
  recordCall("NativeAdLoader.create", {unitId});
  return std::make_shared<detail::SimNativeLoader>(weak_from_this(), unitId);
}

// A creative scripted for the unit is used once, in queue order. After that the catalogue is dealt
// round robin with one counter shared by all units: with 3 entries, draws 0, 1, 2, 3 give entries
// 0, 1, 2, 0. An empty catalogue falls back to config_.native, which also avoids a modulo by zero.
NativeCreative SimulatedMobileAds::nextCreative(const std::string& unitId) {
  std::lock_guard lock(mutex_);
  auto it = nativeScripts_.find(unitId);
  if (it == nativeScripts_.end() || it->second.empty()) {
    if (config_.nativeCreatives.empty()) return config_.native;
    return config_.nativeCreatives[nextCatalogueCreative_++ % config_.nativeCreatives.size()];
  }
  NativeCreative next = std::move(it->second.front());
  it->second.pop_front();
  return next;
}

std::shared_ptr<engine::Texture> SimulatedMobileAds::makeTexture(const std::string& name,
                                                                 std::pair<int, int> size, uint32_t seed) {
  auto texture = std::make_shared<engine::Texture>(size.first, size.second, name);
  if (name == "adChoices")
    paintAdChoicesMark(*texture);
  else
    paintCreativeArt(*texture, seed);
  std::lock_guard lock(mutex_);
  // textures_ holds weak pointers, so it keeps no texture alive; dropping expired ones at each
  // addition stops the list from growing with every ad ever loaded.
  std::erase_if(textures_, [](const std::weak_ptr<engine::Texture>& t) { return t.expired(); });
  textures_.push_back(texture);
  return texture;
}

void SimulatedMobileAds::loadNative(const std::shared_ptr<detail::SimNativeLoader>& loader) {
  recordCall("NativeAdLoader.load", {loader->unit});
  // The outcome is fixed when load is called, whereas the creative is chosen only when the latency
  // has passed, so one scripted in between can still be used.
  LoadOutcome outcome = decideLoad(AdFormat::Native, loader->unit);
  // Never means silence: nothing is scheduled and neither loaded nor failed is raised.
  if (outcome.kind == LoadResultKind::Never) return;
  later(outcome.latency, "native load " + loader->unit, [this, loader, outcome] {
    if (outcome.kind != LoadResultKind::Fill) {
      LoadAdError error = loadErrorFor(outcome.kind, loader->unit);
      recordCallback("NativeAdLoader.failed", {loader->unit, std::to_string(error.code)});
      loader->failed().raise(error);
      return;
    }
    NativeCreative creative = nextCreative(loader->unit);
    uint64_t id;
    {
      // Held just for the counter, because makeTexture below locks mutex_ itself.
      std::lock_guard lock(mutex_);
      id = nextObjectId_++;
    }
    auto ad = std::make_shared<detail::SimNativeAd>(weak_from_this(), id, loader, creative);
    // Mixing in the id gives two ads of one unit different seeds. The parts then offset it: the
    // icon takes seed, image 0 takes seed + 2 and image 1 takes seed + 3.
    uint32_t seed = uint32_t(std::hash<std::string>{}(loader->unit) + id);
    {
      std::shared_ptr<engine::Texture> icon, adChoices;
      std::vector<std::shared_ptr<engine::Texture>> images;
      if (creative.icon) icon = makeTexture("icon", *creative.icon, seed);
      if (creative.adChoices) adChoices = makeTexture("adChoices", *creative.adChoices, seed + 1);
      // An image without a size still gets a null entry, so positions match the creative: sizes
      // {set, none, set} give three entries with the middle one null.
      for (size_t i = 0; i < creative.images.size(); ++i)
        images.push_back(
            creative.images[i] ? makeTexture("image", *creative.images[i], seed + 2 + uint32_t(i)) : nullptr);
      // Taken only after the textures are built. makeTexture locks mutex_, and clickObject locks
      // mutex_ before an ad's mutex, so holding this one earlier would reverse the order and could
      // deadlock.
      std::lock_guard lock(ad->mutex);
      ad->icon = std::move(icon);
      ad->adChoices = std::move(adChoices);
      ad->images = std::move(images);
    }
    {
      std::lock_guard lock(mutex_);
      nativeAds_[id] = ad;
    }
    recordCallback("NativeAdLoader.loaded", {loader->unit, tag(id)});
    loader->loaded().raise(ad);
  });
}

// Each call replaces the earlier registration. A refused one, through registerSucceeds or for want
// of a live object, leaves the ad with an empty list and not clickable.
bool SimulatedMobileAds::registerClickable(const std::shared_ptr<detail::SimNativeAd>& ad,
                                           const std::vector<engine::Ref<engine::SceneObject>>& objects) {
  recordCall("NativeAd.registerClickableObjects",
             {ad->unitId(), tag(ad->id), std::to_string(objects.size())});
  if (ad->isDestroyed) return false;
  // Objects already destroyed count as none; an ad needs at least one live object to be clickable.
  std::vector<engine::Ref<engine::SceneObject>> live;
  for (auto& object : objects)
    if (object) live.push_back(object);
  bool ok = ad->creative.registerSucceeds && !live.empty();
  bool first;
  {
    std::lock_guard lock(ad->mutex);
    ad->clickable = ok ? std::move(live) : std::vector<engine::Ref<engine::SceneObject>>{};
    ad->registered = ok;
    // Only the first successful registration schedules the impression. A refused attempt doesn't
    // use up the chance, and registering again later adds no second one.
    first = ok && !ad->impressionScheduled;
    if (first) ad->impressionScheduled = true;
  }
  if (first) {
    // Laid into a panel: the ad counts one impression, and its paid event comes with it.
    ResolvedBehaviour behaviour = config_.behaviourFor(AdFormat::Native, ad->unitId());
    AdValue value{behaviour.paidMicros, behaviour.currency, AdValuePrecision::Precise};
    later(behaviour.openedAfter, "native impression " + ad->unitId(), [this, ad, value] {
      if (ad->isDestroyed) return;
      recordCallback("NativeAdLoader.impression", {ad->unitId(), tag(ad->id)});
      ad->loader->impression().raise();
      // The impression handler may have destroyed the ad, so the flag is read again before the
      // paid event. A value of 0 micros raises none.
      if (value.valueMicros > 0 && !ad->isDestroyed) {
        recordCallback("NativeAd.paid", detail::paidArgs(ad->unitId(), ad->id, value));
        ad->paid().raise(value);
      }
    });
  }
  return ok;
}

void SimulatedMobileAds::destroy(const std::shared_ptr<detail::SimNativeAd>& ad) {
  recordCall("NativeAd.destroy", {ad->unitId(), tag(ad->id)});
  {
    std::lock_guard lock(mutex_);
    // Flag and map entry change under one lock, so a lookup never finds a destroyed ad. A repeated
    // destroy is still recorded but stops here.
    if (ad->isDestroyed.exchange(true)) return;
    nativeAds_.erase(ad->id);
  }
  std::lock_guard lock(ad->mutex);
  ad->icon.reset();
  ad->adChoices.reset();
  ad->images.clear();
  ad->clickable.clear();
  ad->registered = false;
  ad->dropHandlers();
}

bool SimulatedMobileAds::clickNative(const std::string& unitId) {
  std::shared_ptr<detail::SimNativeAd> newest;
  {
    std::lock_guard lock(mutex_);
    // Later matches overwrite earlier ones, so the last ad of the unit in map order is the one
    // clicked.
    for (auto& [id, ad] : nativeAds_)
      if (ad->unitId() == unitId) newest = ad;
  }
  if (!newest) return false;
  {
    std::lock_guard lock(newest->mutex);
    if (!newest->registered) return false;
  }
  // The ad may be destroyed between this call and the delayed click, so true means that a click
  // was scheduled, not that it was raised.
  later(0, "native click " + unitId, [this, newest] {
    if (newest->isDestroyed) return;
    recordCallback("NativeAdLoader.clicked", {newest->unitId(), tag(newest->id)});
    newest->loader->clicked().raise();
  });
  return true;
}

// Finds the ad by object instead of unit. It needs no registered check, since a refused or
// destroyed ad has an empty clickable list. If several ads hold the object, the last in map order
// gets the click.
bool SimulatedMobileAds::clickObject(const engine::Ref<engine::SceneObject>& object) {
  if (!object) return false;
  std::shared_ptr<detail::SimNativeAd> target;
  {
    std::lock_guard lock(mutex_);
    for (auto& [id, ad] : nativeAds_) {
      std::lock_guard adLock(ad->mutex);
      for (auto& registered : ad->clickable)
        if (registered == object) target = ad;
    }
  }
  if (!target) return false;
  later(0, "native click " + target->unitId(), [this, target] {
    if (target->isDestroyed) return;
    recordCallback("NativeAdLoader.clicked", {target->unitId(), tag(target->id)});
    target->loader->clicked().raise();
  });
  return true;
}

bool SimulatedMobileAds::isClickable(const engine::Ref<engine::SceneObject>& object) const {
  if (!object) return false;
  std::lock_guard lock(mutex_);
  for (const auto& [id, ad] : nativeAds_) {
    std::lock_guard adLock(ad->mutex);
    for (const auto& registered : ad->clickable)
      if (registered == object) return true;
  }
  return false;
}

// Raises an extra impression on request. It needs no registration, leaves impressionScheduled
// alone and brings no paid event.
bool SimulatedMobileAds::nativeImpression(const std::string& unitId) {
  std::shared_ptr<detail::SimNativeAd> newest;
  {
    std::lock_guard lock(mutex_);
    for (auto& [id, ad] : nativeAds_)
      if (ad->unitId() == unitId) newest = ad;
  }
  if (!newest) return false;
  later(0, "native impression " + unitId, [this, newest] {
    if (newest->isDestroyed) return;
    recordCallback("NativeAdLoader.impression", {newest->unitId(), tag(newest->id)});
    newest->loader->impression().raise();
  });
  return true;
}

}  // namespace sdk
