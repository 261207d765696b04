// "NativeAds": a screen of its own that shows the ads laid into the game's screens until the home and
// splash screens carry them: the native banner above the small banner, the collaboration native, the
// native after an interstitial, and a dialog screen that carries the default MREC.
//
// Objects a scenario can reach: NativeAdsCanvas/InterstitialButton, NativeAdsCanvas/CollabButton,
// NativeAdsCanvas/MrecButton, NativeAdsCanvas/MrecScreen (inactive until opened) with
// MrecScreen/Panel/BackButton, and the slots NativeSlots/Banner, NativeSlots/Collab, NativeSlots/Inter,
// each with Panel/Card/... (Headline, Advertiser, Body, CallToAction, Close, CloseText, ImageFrame/Image).
#pragma once

namespace engine {
class Application;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kNativeAdsSceneName = "NativeAds";

void RegisterNativeAdsScene(engine::Application& app);

}  // namespace gunsim
