// Inside the ads stand-in: the simulated ad objects handed to the game. Their state is guarded by the
// stand-in's mutex; they reach the stand-in through a weak pointer, so an ad kept after the stand-in
// is gone answers "cannot show" and does nothing.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/app_open_ad.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/interstitial_ad.h"
#include "sdk/ads/native_ad.h"
#include "sdk/ads/native_ad_loader.h"
#include "sdk/ads/rewarded_ad.h"
#include "sdk/ads/simulated_mobile_ads.h"

namespace sdk::detail {

// The class name used in the call record, e.g. "InterstitialAd".
inline std::string className(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "InterstitialAd";
    case AdFormat::Rewarded:
      return "RewardedAd";
    case AdFormat::AppOpen:
      return "AppOpenAd";
    case AdFormat::Banner:
      return "BannerView";
    case AdFormat::Native:
      return "NativeAd";
  }
  // Reached only by a value outside the five named formats.
  return "Ad";
}

// Keeps the order unit, id, micros, currency for paid records, for example "unitA", "#7", "1500",
// "USD".
inline std::vector<std::string> paidArgs(const std::string& unit, uint64_t id, const AdValue& value) {
  return {unit, "#" + std::to_string(id), std::to_string(value.valueMicros), value.currencyCode};
}

// The state every simulated full-screen ad has, whatever its format.
class SimFullScreen : public std::enable_shared_from_this<SimFullScreen> {
 public:
  SimFullScreen(std::weak_ptr<SimulatedMobileAds> sdk, uint64_t id, AdFormat format, std::string unitId)
      : sdk(std::move(sdk)), id(id), format(format), unit(std::move(unitId)) {}
  virtual ~SimFullScreen() = default;
  virtual FullScreenAd& face() = 0;
  virtual void dropHandlers() = 0;

  // These four are const from construction on, so they can be read without the mutex.
  const std::weak_ptr<SimulatedMobileAds> sdk;
  const uint64_t id;
  const AdFormat format;
  const std::string unit;
  // Atomic so that it can be read without the mutex; exchange(true) tells the first destroy from a
  // repeated one.
  std::atomic<bool> isDestroyed{false};
  // Guarded by the stand-in's mutex:
  bool shown = false;
  bool expired = false;
  bool opened = false;
  double expiresAt = 0;  // clock seconds; 0 = never
  uint64_t session = 0;  // the show in progress; steps of another session are dropped
  std::function<void(const Reward&)> onEarned;
};

template <class Base>
class SimFullScreenAd final : public Base, public SimFullScreen {
 public:
  using SimFullScreen::SimFullScreen;
  FullScreenAd& face() override { return *this; }
  // clearEvents belongs to the template parameter's class, so the name is only found through
  // this->.
  void dropHandlers() override { this->clearEvents(); }

  const std::string& unitId() const override { return unit; }
  uint64_t objectId() const override { return id; }
  bool canShow() const override {
    auto owner = sdk.lock();
    return owner && owner->canShow(*this);
  }
  void destroy() override {
    if (auto owner = sdk.lock()) {
      owner->destroy(shared_from_this());
    } else if (!isDestroyed.exchange(true)) {
      dropHandlers();
    }
  }
  bool destroyed() const override { return isDestroyed.load(); }

  // InterstitialAd / AppOpenAd
  void show() {
    // These formats have no reward, so an empty callback is passed.
    if (auto owner = sdk.lock()) owner->show(shared_from_this(), nullptr);
  }
  // RewardedAd
  void show(std::function<void(const Reward&)> onEarned) {
    if (auto owner = sdk.lock()) owner->show(shared_from_this(), std::move(onEarned));
  }
};

class SimBanner final : public BannerView, public std::enable_shared_from_this<SimBanner> {
 public:
  SimBanner(std::weak_ptr<SimulatedMobileAds> sdk, uint64_t id, std::string unitId, AdSize size,
            float density)
      : sdk(std::move(sdk)), id(id), unit(std::move(unitId)), adSize(size), density(density) {}

  const std::string& unitId() const override { return unit; }
  uint64_t objectId() const override { return id; }
  AdSize size() const override { return adSize; }
  void load(const AdRequest& request) override;
  void show() override;
  void hide() override;
  void destroy() override;
  void setPosition(AdPosition position) override;
  void setPosition(int xDp, int yDp) override;
  // Size and density are fixed at construction, so this works before any load: 320 dp at density
  // 2.5 is 800 pixels.
  float widthInPixels() const override { return float(adSize.widthDp()) * density; }
  float heightInPixels() const override { return float(adSize.heightDp()) * density; }
  void dropHandlers() { clearEvents(); }

  const std::weak_ptr<SimulatedMobileAds> sdk;
  const uint64_t id;
  const std::string unit;
  const AdSize adSize;
  const float density;
  std::atomic<bool> isDestroyed{false};
  // Guarded by the stand-in's mutex:
  std::optional<AdPosition> position;
  // Used for placement only while position is empty.
  int xDp = 0, yDp = 0;
  // Starts true, so a first fill can count as seen without a call to show().
  bool visible = true;
  bool hasAd = false;  // a load has succeeded
  // Set by a fill that has a paid amount, cleared when its paid event is decided, so each fill
  // pays at most once.
  bool impressionPending = false;
  int loads = 0;
  // Raised by every fill. A refresh timer remembers the value it was armed with and stops when the
  // two differ.
  uint64_t refreshGeneration = 0;
};

// Each SimNativeAd holds its loader strongly, so the loader's events outlive the game's own
// pointer to it for as long as one of its ads exists.
class SimNativeLoader final : public NativeAdLoader, public std::enable_shared_from_this<SimNativeLoader> {
 public:
  SimNativeLoader(std::weak_ptr<SimulatedMobileAds> sdk, std::string unitId)
      : sdk(std::move(sdk)), unit(std::move(unitId)) {}
  const std::string& unitId() const override { return unit; }
  void load(const AdRequest& request) override;

  const std::weak_ptr<SimulatedMobileAds> sdk;
  const std::string unit;
};

class SimNativeAd final : public NativeAd, public std::enable_shared_from_this<SimNativeAd> {
 public:
  SimNativeAd(std::weak_ptr<SimulatedMobileAds> sdk, uint64_t id, std::shared_ptr<SimNativeLoader> loader,
              NativeCreative creative)
      : sdk(std::move(sdk)), id(id), loader(std::move(loader)), creative(std::move(creative)) {}

  // Dereferences the loader unchecked, so an ad must be built with one that is not null.
  const std::string& unitId() const override { return loader->unit; }
  uint64_t objectId() const override { return id; }
  std::string headline() const override { return creative.headline; }
  std::string body() const override { return creative.body; }
  std::string advertiser() const override { return creative.advertiser; }
  std::string callToAction() const override { return creative.callToAction; }
  std::string store() const override { return creative.store; }
  std::string price() const override { return creative.price; }
  double starRating() const override { return creative.starRating; }
  std::shared_ptr<engine::Texture> iconTexture() const override;
  std::shared_ptr<engine::Texture> adChoicesLogoTexture() const override;
  std::vector<std::shared_ptr<engine::Texture>> imageTextures() const override;
  bool registerClickableObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects) override;
  void destroy() override;
  bool destroyed() const override { return isDestroyed.load(); }
  // Clears the paid event alone: clicked and impression belong to the loader, which other ads may
  // share.
  void dropHandlers() { paid_.clear(); }

  const std::weak_ptr<SimulatedMobileAds> sdk;
  const uint64_t id;
  // Clicks and impressions are the loader's events, so the ad keeps its loader.
  const std::shared_ptr<SimNativeLoader> loader;
  const NativeCreative creative;
  std::atomic<bool> isDestroyed{false};
  // Guarded by `mutex`:
  mutable std::mutex mutex;
  std::shared_ptr<engine::Texture> icon;
  std::shared_ptr<engine::Texture> adChoices;
  std::vector<std::shared_ptr<engine::Texture>> images;
  std::vector<engine::Ref<engine::SceneObject>> clickable;
  bool registered = false;
  bool impressionScheduled = false;
};

}  // namespace sdk::detail
