// AdmobNativePanel: a native ad laid into the game's own panel. It loads its ads with the unit-id
// walk (one load at a time), fills its parts from an ad (texts cut, fallen back, upper-cased where
// asked and escaped; pictures checked and scaled to fit; rating, price and the click area), releases
// the ad it showed before, and runs its close button's countdown and its reload and auto-close timers
// (separate counters, on game time). The orchestration decides when its scene object is on screen.
//
// SDK events reach it on the main thread: loaded through the SDK's executor, failed, clicked and paid
// through the main-thread dispatcher. Every view part may be missing; each is tested before use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/manager/admob_native_type.h"
#include "ads/manager/simple_callback.h"
#include "ads/manager/slot_load.h"
#include "ads/manager/vector2_int.h"
#include "engine/core/engine.h"
#include "sdk/ads/native_ad.h"
#include "sdk/ads/native_ad_loader.h"

namespace engine {
class AspectRatioFitter;
class BoxCollider2D;
class Button;
class Image;
class Text;
class Texture;
struct Sprite;
}  // namespace engine

namespace gunsim {

class UIAnimBase;

class AdmobNativePanel : public engine::Component {
 public:
  // Shown in place of an empty headline or body, and of a missing advertiser or price.
  static inline const std::string kHeadlineFallback = "Thank for playing out game";
  static inline const std::string kBodyFallback =
      "We apologize for any inconvenience the advertisement may cause!";
  static inline const std::string kAdvertiserFallback = "Google AdMob";
  static inline const std::string kPriceFallback = "FREE";
  static constexpr float timeReloadNative = 15;

  // --- set in the scene ---------------------------------------------------------------------------
  AdmobNativeType admobNativeType = AdmobNativeType::Default;
  engine::Ref<engine::SceneObject> containter;
  engine::Ref<engine::Text> adHeadLine;
  int adHeadLineMaxLenght = 24;
  engine::Ref<engine::Text> advertiser;
  engine::Ref<engine::Text> adBody;
  int adBodyMaxLenght = 256;
  engine::Ref<engine::Image> adIcon;
  const engine::Sprite* adIconSprite = nullptr;
  engine::Ref<engine::AspectRatioFitter> adIconAspectRatioFitter;
  Vector2Int iconMaxSize{50, 50};
  engine::Ref<engine::Image> adChoice;
  engine::Ref<engine::Image> adImage;
  const engine::Sprite* adImageSprite = nullptr;
  engine::Ref<engine::AspectRatioFitter> adImageAspectRatioFitter;
  Vector2Int adImageMaxSize{200, 200};
  engine::Ref<engine::BoxCollider2D> adImageCollider;  // its object also carries a UI image
  engine::Ref<engine::SceneObject> callToAction;
  engine::Ref<engine::Text> callToActionText;
  engine::Ref<engine::SceneObject> installGroup;
  engine::Ref<engine::Image> starRatingFill;
  engine::Ref<engine::Text> store;
  engine::Ref<engine::Text> price;
  bool useCloseBtn = false;
  bool useDelayClose = false;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> closeTxt;
  int timeDelay = 5;
  std::vector<engine::Ref<UIAnimBase>> anim;
  bool useAutoClose = false;
  float autoClosetime = 8.6f;
  float originSizeW = 2500, originSizeH = 600;
  float fakeSizeW = 2500, fakeSizeH = 600;
  bool useScaleSize = true;

  // --- state --------------------------------------------------------------------------------------
  bool isLoading = false;  // a load is under way (or the last request found no unit id)
  SimpleCallback _OnNativeClick;
  SimpleCallback _OnNativeLoaded;
  SimpleCallback _OnNativeClose;
  SimpleCallback _OnRequireReload;
  bool canShow = false;          // holds an ad that may be shown
  bool useFakeCollider = false;  // the fake click-area size, and the close button locked until a click
  float timeShowCount = 0;       // seconds shown, toward the reload
  float timeAutoCloseCount = 0;  // seconds shown, toward the auto-close
  bool isShowing = false;        // enabled in the scene
  // False while the screen keeps the panel out of sight (enabled but see-through): its ad is not
  // being seen, so the reload timer waits instead of asking for (and paying for) fresh ads.
  bool inSight = true;
  int _tempCount = 0;          // the countdown's value
  int currentNativeRetry = 0;  // position in the unit-id list

  // One load with the unit-id walk; `reset` starts from the first id. A request while a load is under
  // way waits for that load.
  void _HandleRequestNativeAds(const std::vector<std::string>& _ID, bool reset);
  // Lays an ad into the panel (releasing the one before) and activates the panel's scene object.
  void SetNativeAds(std::shared_ptr<sdk::NativeAd> ad);
  // Plays the parts' show animation when on screen, then marks the ad showable and says so.
  void OnLoaded();
  void OnClick();
  void OnClose();
  void ShowContent(bool show);
  // Scales the texture in place to newWidth x newHeight (bilinear) and returns it.
  static std::shared_ptr<engine::Texture> Resize(std::shared_ptr<engine::Texture> texture, int newWidth,
                                                 int newHeight);
  // Click-area sizes in reference units, scaled to the safe area when asked.
  float GetWidthSize(float width, bool scaleSize) const;
  float GetHeightSize(float bannerSizeH, bool scaleSize) const;
  // A paid event of the panel's ad (any thread): handed to the main thread for the ads manager.
  static void OnPaidEvent(sdk::AdValue value);
  // The ad laid in now, if any.
  const std::shared_ptr<sdk::NativeAd>& NativeAd() const { return nativeAd_; }

  // The ad goes with the panel, also with one whose scene object was never on screen.
  ~AdmobNativePanel() override;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  engine::Routine ShowCloseButton();
  void StartLoad(uint64_t walk);
  void LoadAnswered(uint64_t walk, std::shared_ptr<sdk::NativeAd> ad);
  void LoadFailed(uint64_t walk);
  std::string TypeName() const;
  void FillIcon(const sdk::NativeAd& ad);
  void FillTexts(const sdk::NativeAd& ad);
  void FillAdChoices(const sdk::NativeAd& ad);
  void FillImage(const sdk::NativeAd& ad);
  void FillClickArea(sdk::NativeAd& ad);
  void FillInstallGroup(const sdk::NativeAd& ad);
  void ReleaseAd();

  std::vector<std::string> ids_;  // the unit ids of the walk under way
  SlotLoad load_;
  std::shared_ptr<sdk::NativeAdLoader> loader_;
  std::shared_ptr<sdk::NativeAd> nativeAd_;
  engine::RoutineHandle countdown_;
};

}  // namespace gunsim
