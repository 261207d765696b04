// The provider's banner views: the small banner, the splash MREC and the default MREC. Each view is
// made hidden and comes on screen only while its slot's wanted flag says so; every load of it (the
// SDK's refreshes too) applies that flag again.
#include <string>

#include "ads/native/ad_helper.h"
#include "ads/provider/ad_mob_handler.h"
#include "ads/provider/ad_mob_handler_parts.h"
#include "engine/core/log.h"

namespace gunsim {

void AdMobHandler::SetVisible(const std::shared_ptr<sdk::BannerView>& view, bool visible) {
  if (!view) return;
  if (visible)
    view->show();
  else
    view->hide();
}

// Takes the pointer by reference, so the caller's member itself ends up empty. The SDK view is
// destroyed before the last handle goes, and an empty pointer passes through unharmed.
void AdMobHandler::Release(std::shared_ptr<sdk::BannerView>& view) {
  if (view) view->destroy();
  view.reset();
}

// --- the walk of a banner slot ------------------------------------------------------------------------

void AdMobHandler::RequestBanner(BannerOf bannerOf, bool reset) {
  // The slot is a bundle of references into this handler, so writes through it reach the real
  // members. Callbacks carry bannerOf rather than the slot and build it anew when they run.
  BannerSlot slot = (this->*bannerOf)();
  // A request made without the SDK, or while a load is under way, is dropped here: gaveUp is not
  // called for it.
  if (!Ads() || slot.load.Busy(Now())) return;
  WalkBanner(bannerOf, reset, slot.load.Begin(Now()));
}

// Tries one unit id per call. A failed load comes back through BannerFailed, which calls this
// again with reset false and the same walk number, so the whole series counts as one load.
void AdMobHandler::WalkBanner(BannerOf bannerOf, bool reset, uint64_t walk) {
  BannerSlot slot = (this->*bannerOf)();
  // In debug mode the three banner slots share the one id banner_id_android, the MRECs included.
  std::optional<UnitIdChoice> choice = ChooseUnitId(
      slot.counter, reset, slot.ids, AdMobData::banner_id_android, adsSettings && adsSettings->isDebug);
  if (!choice) {
    // This exit comes before the old view is released, so a view the slot already holds stays as
    // it was.
    slot.load.End();
    (this->*slot.gaveUp)();
    return;
  }
  // The old view goes before the new one is made, so the slot never owns two. From here until the
  // new load lands the slot has nothing to show.
  Release(slot.view);
  slot.view = (this->*slot.make)(choice->unitId);
  const std::shared_ptr<sdk::BannerView> view = slot.view;
  // The handlers hold the view weakly, so a pending callback does not keep a replaced view alive.
  // Once it is gone, lock() gives null and BannerLoaded and BannerFailed return at once.
  const std::weak_ptr<sdk::BannerView> weakView = view;
  const Link link = Linked();
  // Subscribed before load() is called, so no result can arrive unheard. The handler stays on the
  // view and fires for its refreshes too, still carrying the walk number of the first load.
  view->loaded().subscribe([link, bannerOf, weakView, walk] {
    link.Dispatch([bannerOf, weakView, walk](AdMobHandler& self) {
      self.BannerLoaded(bannerOf, weakView.lock().get(), walk);
    });
  });
  // tries is fixed at the value this choice was made with, and WalkOn gets it back to decide
  // whether another id is due.
  view->loadFailed().subscribe(
      [link, bannerOf, weakView, walk, tries = choice->tries](const sdk::LoadAdError&) {
        link.Dispatch([bannerOf, weakView, walk, tries](AdMobHandler& self) {
          self.BannerFailed(bannerOf, weakView.lock().get(), walk, tries);
        });
      });
  // Captures copies instead of this and skips the dispatcher, so revenue is reported even when the
  // handler's session has moved on.
  view->paid().subscribe(
      [sdks = sdks_, micro = microValue](const sdk::AdValue& value) { ReportRevenue(sdks, micro, value); });
  view->load(sdk::AdRequest{});
  // Keeps the view off screen until BannerLoaded runs the slot's loaded action, which applies the
  // wanted flag.
  view->hide();
}

void AdMobHandler::BannerLoaded(BannerOf bannerOf, sdk::BannerView* view, uint64_t walk) {
  BannerSlot slot = (this->*bannerOf)();
  if (!view || slot.view.get() != view) return;  // a view replaced since
  // On the first load this closes the walk. On a later refresh the walk is no longer current, so
  // only the visibility below is applied.
  if (slot.load.IsCurrent(walk)) slot.load.End();
  (this->*slot.loaded)();
}

void AdMobHandler::BannerFailed(BannerOf bannerOf, sdk::BannerView* view, uint64_t walk, int tries) {
  BannerSlot slot = (this->*bannerOf)();
  // Only the walk's own load moves on; a failed refresh leaves a loaded view showing its last ad.
  if (!view || slot.view.get() != view || !slot.load.IsCurrent(walk)) return;
  // While ids remain, WalkBanner replaces the failed view with one for the next id, under the same
  // walk number.
  if (WalkOn(slot.counter, tries)) {
    WalkBanner(bannerOf, false, walk);
    return;
  }
  slot.load.End();
  // Leaves the slot empty after the last failure. ShowMrecDefault relies on that: an empty slot
  // makes it request again.
  Release(slot.view);
  (this->*slot.gaveUp)();
}

// --- small banner -------------------------------------------------------------------------------------

AdMobHandler::BannerSlot AdMobHandler::SmallBannerSlot() {
  // The initialisers follow the field order of BannerSlot. The ids are held by reference to the
  // settings' list, so a slot is for use within one call, not for keeping.
  return {bannerSmall,
          smallBannerRetry,
          bannerSmallLoad_,
          Data().small_banner_keyID.key_android,
          &AdMobHandler::MakeSmallBanner,
          &AdMobHandler::SmallBannerLoaded,
          &AdMobHandler::NoGiveUpAction};
}

std::shared_ptr<sdk::BannerView> AdMobHandler::MakeSmallBanner(const std::string& unitId) {
  const AdMobData& data = Data();
  const sdk::AdSize size = data.adaptiveBanner
                               ? Ads()->currentOrientationAnchoredAdaptiveSize(sdk::AdSize::kFullWidth)
                               : sdk::AdSize::banner();
  return Ads()->createBanner(unitId, size, data.small_banner_pos);
}

void AdMobHandler::SmallBannerLoaded() { SetVisible(bannerSmall, isShowSmallBanner); }

void AdMobHandler::_HandleRequestSmallBanner(bool reset) {
  RequestBanner(&AdMobHandler::SmallBannerSlot, reset);
}

void AdMobHandler::ShowBanner() {
  if (!isInitialized) return;
  // Set even when there is no view yet, because SmallBannerLoaded reads it when the load lands.
  isShowSmallBanner = true;
  const AdsManager* facade = AdsManager::Instance();
  SetVisible(bannerSmall, facade && facade->isForcedAdEnabled);
}

void AdMobHandler::HideBanner() {
  // Clearing the flag matters as much as hiding: otherwise the next refresh would bring the banner
  // back.
  isShowSmallBanner = false;
  SetVisible(bannerSmall, false);
}

void AdMobHandler::DestroyBanner() {
  isShowSmallBanner = false;
  Release(bannerSmall);
  // With the view gone and the walk abandoned, a late failure stops at the checks in BannerFailed
  // instead of making a new view.
  bannerSmallLoad_.Abandon();
}

// --- splash MREC --------------------------------------------------------------------------------------

AdMobHandler::BannerSlot AdMobHandler::MrecOpenSlot() {
  // Unlike the other banner slots this one acts on giving up, since the start-up's count must move
  // whether or not an ad came.
  return {mrecOpen,
          mrecOpenRetry,
          mrecOpenLoad_,
          Data().mrec_open_keyID.key_android,
          &AdMobHandler::MakeMrecOpen,
          &AdMobHandler::MrecOpenLoaded,
          &AdMobHandler::MrecOpenGaveUp};
}

std::shared_ptr<sdk::BannerView> AdMobHandler::MakeMrecOpen(const std::string& unitId) {
  const AdMobData& data = Data();
  sdk::AdSize size = sdk::AdSize::mediumRectangle();
  if (data.adaptiveMrecOpen) {
    size = Ads()->currentOrientationAnchoredAdaptiveSize(sdk::AdSize::kFullWidth);
    engine::logInfo("[AdsManager]: Mrect open adaptiveSize Width " + std::to_string(size.widthDp()) +
                    ", Height" + std::to_string(size.heightDp()));
  }
  // Bottom is only a starting place; SetBannerPos puts the view where the settings want it.
  std::shared_ptr<sdk::BannerView> view = Ads()->createBanner(unitId, size, sdk::AdPosition::Bottom);
  AdHelper::SetBannerPos(view, data.mrec_open_pos, data.mrec_open_offset);
  return view;
}

// The count moves once: a refresh of the view is not a splash slot ending.
void AdMobHandler::MrecOpenLoaded() {
  CountSplash(mrecOpenCounted_);
  SetVisible(mrecOpen, showMrecOpen);
}

// Shares its flag with MrecOpenLoaded, so a slot that gives up and loads on a later request still
// adds one step, not two.
void AdMobHandler::MrecOpenGaveUp() { CountSplash(mrecOpenCounted_); }

void AdMobHandler::RequestMrectSplash(bool reset) { RequestBanner(&AdMobHandler::MrecOpenSlot, reset); }

void AdMobHandler::ShowMrecSplash() {
  if (!AdsManager::UseMrecBanner()) {
    SetVisible(mrecOpen, false);
    return;
  }
  showMrecOpen = true;
  // Nothing to show yet; the flag set above lets MrecOpenLoaded show the view when it arrives.
  if (!mrecOpen) return;
  const AdMobData& data = Data();
  // Placed again on each show, so settings changed since the view was made take effect.
  AdHelper::SetBannerPos(mrecOpen, data.mrec_open_pos, data.mrec_open_offset);
  mrecOpen->show();
}

void AdMobHandler::HideMrectSplash() {
  showMrecOpen = false;
  SetVisible(mrecOpen, false);
}

void AdMobHandler::DestroyMrectSplash() {
  showMrecOpen = false;
  Release(mrecOpen);
  mrecOpenLoad_.Abandon();
}

// --- default MREC -------------------------------------------------------------------------------------

AdMobHandler::BannerSlot AdMobHandler::MrecDefaultSlot() {
  return {mrecDefault,
          mrecDefaultRetry,
          mrecDefaultLoad_,
          Data().mrec_default_keyID.key_android,
          &AdMobHandler::MakeMrecDefault,
          &AdMobHandler::MrecDefaultLoaded,
          &AdMobHandler::NoGiveUpAction};
}

std::shared_ptr<sdk::BannerView> AdMobHandler::MakeMrecDefault(const std::string& unitId) {
  const AdMobData& data = Data();
  sdk::AdSize size = sdk::AdSize::mediumRectangle();
  if (data.adaptiveMrectDefault) {
    size = Ads()->currentOrientationAnchoredAdaptiveSize(sdk::AdSize::kFullWidth);
    engine::logInfo("[AdsManager]: Mrect default adaptiveSize = " + size.text());
  }
  // The 0, 0 place is replaced at once by SetBannerPos below.
  std::shared_ptr<sdk::BannerView> view = Ads()->createBanner(unitId, size, 0, 0);
  AdHelper::SetBannerPos(view, data.admob_baner_pos, data.mrec_default_offset);
  return view;
}

void AdMobHandler::MrecDefaultLoaded() { SetVisible(mrecDefault, showMrecDefault); }

void AdMobHandler::RequestMrectDefaultAds() {
  if (Data().useMrectDefault) _HandleRequestMrectDefault(true);
}

void AdMobHandler::_HandleRequestMrectDefault(bool reset) {
  RequestBanner(&AdMobHandler::MrecDefaultSlot, reset);
}

void AdMobHandler::ShowMrecDefault(RectanglePosition showPos, Vector2Int adPositionOffset) {
  const AdMobData& data = Data();
  if (!data.useMrectDefault) return;
  showMrecDefault = true;
  // None and a zero offset mean "use the settings", each on its own. With None and (0, 50) the
  // place comes from the settings and the offset from the caller; an explicit (0, 0) always
  // becomes the settings' offset.
  if (showPos == RectanglePosition::None) showPos = data.admob_baner_pos;
  if (adPositionOffset == Vector2Int{}) adPositionOffset = data.mrec_default_offset;
  // A new view shows itself when it loads, at the settings' place.
  if (!mrecDefault) {
    RequestMrectDefaultAds();
    return;
  }
  AdHelper::SetBannerPos(mrecDefault, showPos, adPositionOffset);
  mrecDefault->show();
}

// Hides but keeps the view, so a later ShowMrecDefault can show it without a new load.
void AdMobHandler::HideMrecDefault() {
  if (!Data().useMrectDefault) return;
  showMrecDefault = false;
  SetVisible(mrecDefault, false);
}

}  // namespace gunsim
