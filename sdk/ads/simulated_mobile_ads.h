// The ads stand-in: a simulated mobile ads SDK behind the MobileAds interface, live or stepped.
// Besides the interface it offers the controls tests, the scenario runner and the playable build's
// drawing use: scripts per unit id, manual triggers, and inspection of what is loaded and on screen.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sdk/ads/ads_config.h"
#include "sdk/ads/ads_script.h"
#include "sdk/ads/mobile_ads.h"
#include "sdk/common/stand_in.h"

namespace sdk {

namespace detail {
class SimFullScreen;
template <class Base>
class SimFullScreenAd;
class SimBanner;
class SimNativeAd;
class SimNativeLoader;
}  // namespace detail

// A banner view as the stand-in sees it (for tests and for drawing in the playable build).
struct BannerInfo {
  uint64_t objectId = 0;
  std::string unitId;
  AdSize size = AdSize::banner();
  bool visible = false;
  bool loaded = false;
  std::optional<AdPosition> position;  // a fixed position, or nullopt for (xDp, yDp)
  int xDp = 0, yDp = 0;                // the top-left corner on screen in dp, whichever way it was placed
  int loads = 0;                       // successful loads, refreshes included
};

struct FullScreenInfo {
  uint64_t objectId = 0;
  AdFormat format = AdFormat::Interstitial;
  std::string unitId;
  bool opened = false;
};

class SimulatedMobileAds final : public MobileAds,
                                 public StandIn,
                                 public std::enable_shared_from_this<SimulatedMobileAds> {
 public:
  static std::shared_ptr<SimulatedMobileAds> create(Mode mode, Environment environment,
                                                    AdsConfig config = {});
  ~SimulatedMobileAds() override;

  // MobileAds
  void initialize(std::function<void(const InitializationStatus&)> completion) override;
  void setIosAppPauseOnBackground(bool pause) override;
  void disableMediationInitialization() override;
  void runOnMainThread(std::function<void()> action) override;
  float deviceScale() const override;
  int deviceSafeWidthDp() const override;
  AdSize currentOrientationAnchoredAdaptiveSize(int widthDp) const override;
  void loadInterstitial(const std::string& unitId, const AdRequest& request,
                        LoadCallback<InterstitialAd> completion) override;
  void loadRewarded(const std::string& unitId, const AdRequest& request,
                    LoadCallback<RewardedAd> completion) override;
  void loadAppOpen(const std::string& unitId, const AdRequest& request,
                   LoadCallback<AppOpenAd> completion) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, int xDp, int yDp) override;
  std::shared_ptr<NativeAdLoader> createNativeLoader(const std::string& unitId) override;

  // --- Scripts (both modes; live mode falls back to the configuration's chances) ---
  // Makes a unit id known without scripting it.
  void registerUnit(const std::string& unitId);
  // Appends the next answer of a load of this unit id (and makes it known).
  void scriptLoad(const std::string& unitId, LoadOutcome outcome);
  // What unscripted loads of known ids answer in stepped mode (a fill at once unless changed).
  void setDefaultLoad(LoadOutcome outcome);
  // Appends the script of the next show of this unit id; "*" scripts the next show of any unit.
  void scriptShow(const std::string& unitId, ShowScript script);
  // Script of unscripted shows; nullopt returns to the configuration's (opened, impression, paid,
  // reward for rewarded ads, closed).
  void setDefaultShow(std::optional<ShowScript> script);
  // Appends the parts of the next native ad this unit id fills with.
  void scriptNative(const std::string& unitId, NativeCreative creative);
  // Whether initialize() completes, and after how long.
  void setInitOutcome(bool completes, double latency = 0);
  // Only listed, scripted and test ids are known when strict (any well-formed id otherwise).
  void setStrictUnitIds(bool strict);

  // --- Manual triggers (each raises its event on the worker, like every other callback) ---
  // Closes the full-screen ad on screen (one held open, or one whose script has not closed yet).
  bool closeCurrent();
  // Makes every loaded, unshown ad of the unit unshowable, as an expiry would. Returns how many.
  size_t expire(const std::string& unitId);
  // A paid event on the newest live ad or view of the unit.
  bool emitPaid(const std::string& unitId, AdValue value);
  // The SDK's refresh of the newest live banner view of the unit: it loads again.
  bool refresh(const std::string& unitId);
  // A click / impression on the newest live native ad of the unit; a click reaches the loader only
  // when the ad has clickable objects registered successfully.
  bool clickNative(const std::string& unitId);
  bool nativeImpression(const std::string& unitId);
  // A click on a scene object: reaches the native ad that registered it, if any.
  bool clickObject(const engine::Ref<engine::SceneObject>& object);
  // A live native ad has this object registered as clickable (a press on it belongs to the ad).
  bool isClickable(const engine::Ref<engine::SceneObject>& object) const;
  void simulateBackground();
  void simulateForeground();
  // Reported device values (0 is allowed, as some devices report it).
  void setDeviceScale(float scale);
  void setSafeWidthDp(int widthDp);
  // Overrides the environment's orientation; nullopt goes back to it.
  void setLandscape(std::optional<bool> landscape);

  // --- Inspection ---
  // Ads and views created and not yet destroyed. An ad the game dropped without destroying it still
  // counts, as it would hold the real SDK's resources.
  size_t liveCount(AdFormat format) const;
  size_t liveCount() const;
  // Native-ad textures still held by anyone.
  size_t liveTextureCount() const;
  std::vector<BannerInfo> banners() const;
  std::optional<FullScreenInfo> onScreen() const;
  const AdsConfig& config() const { return config_; }
  bool initialized() const;

 protected:
  CommandResult handleCommand(const std::vector<std::string>& words) override;

 private:
  friend class detail::SimFullScreen;
  template <class Base>
  friend class detail::SimFullScreenAd;
  friend class detail::SimBanner;
  friend class detail::SimNativeAd;
  friend class detail::SimNativeLoader;

  SimulatedMobileAds(Mode mode, Environment environment, AdsConfig config);

  bool knownUnit(const std::string& unitId) const;  // under mutex_
  LoadOutcome decideLoad(AdFormat format, const std::string& unitId);
  NativeCreative nextCreative(const std::string& unitId);
  ShowScript nextShowScript(const detail::SimFullScreen& ad);
  ShowScript generatedShowScript(AdFormat format, const std::string& unitId);
  template <class Ad>
  void loadFullScreen(AdFormat format, const std::string& unitId, LoadCallback<Ad> completion);

  // Called by the ad objects.
  bool canShow(const detail::SimFullScreen& ad) const;
  void show(const std::shared_ptr<detail::SimFullScreen>& ad, std::function<void(const Reward&)> onEarned);
  void runShowStep(const std::shared_ptr<detail::SimFullScreen>& ad, uint64_t session,
                   const std::shared_ptr<const ShowScript>& script, size_t index);
  void destroy(const std::shared_ptr<detail::SimFullScreen>& ad);
  void loadBanner(const std::shared_ptr<detail::SimBanner>& banner, bool isRefresh);
  void armBannerRefresh(const std::shared_ptr<detail::SimBanner>& banner, uint64_t generation, double period);
  void bannerShown(const std::shared_ptr<detail::SimBanner>& banner, bool visible);
  void placeBanner(const std::shared_ptr<detail::SimBanner>& banner, std::optional<AdPosition> position,
                   int xDp, int yDp);
  void destroy(const std::shared_ptr<detail::SimBanner>& banner);
  void loadNative(const std::shared_ptr<detail::SimNativeLoader>& loader);
  bool registerClickable(const std::shared_ptr<detail::SimNativeAd>& ad,
                         const std::vector<engine::Ref<engine::SceneObject>>& objects);
  void destroy(const std::shared_ptr<detail::SimNativeAd>& ad);
  std::shared_ptr<engine::Texture> makeTexture(const std::string& name, std::pair<int, int> size,
                                               uint32_t seed);
  std::shared_ptr<BannerView> addBanner(std::shared_ptr<detail::SimBanner> banner);
  void raiseAppState(AppState state);
  BannerInfo infoOf(const detail::SimBanner& banner) const;  // under mutex_
  int screenWidthDpNow() const;
  int screenHeightDpNow() const;

  AdsConfig config_;
  mutable std::mutex mutex_;
  uint64_t nextObjectId_ = 1;
  uint64_t nextSession_ = 1;
  bool initCompletes_ = true;
  double initLatency_ = 0;
  bool initialized_ = false;
  bool inBackground_ = false;  // since the last background notice, until a foreground one
  bool strict_ = false;
  float reportedScale_;
  int reportedSafeWidth_;
  std::optional<bool> landscapeOverride_;
  std::set<std::string> knownUnits_;
  std::map<std::string, std::deque<LoadOutcome>> loadScripts_;
  LoadOutcome defaultLoad_ = LoadOutcome::fill();
  std::map<std::string, std::deque<ShowScript>> showScripts_;
  std::optional<ShowScript> defaultShow_;
  std::map<std::string, std::deque<NativeCreative>> nativeScripts_;
  size_t nextCatalogueCreative_ = 0;  // the next of config_.nativeCreatives for an unscripted load
  std::map<uint64_t, std::shared_ptr<detail::SimFullScreen>> fullScreens_;
  std::map<uint64_t, std::shared_ptr<detail::SimBanner>> bannerViews_;
  std::map<uint64_t, std::shared_ptr<detail::SimNativeAd>> nativeAds_;
  std::vector<std::weak_ptr<engine::Texture>> textures_;
  std::weak_ptr<detail::SimFullScreen> onScreen_;
};

}  // namespace sdk
