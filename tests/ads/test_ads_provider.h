// A provider module for tests of the ads manager: it records every call it gets, answers its queries
// from fields the test sets, and reports outcomes only when the test tells it to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/manager/ads_manager.h"
#include "ads/manager/advertising_handler.h"
#include "engine/core/enum_names.h"

namespace ads_testing {

// Stands in for an ad network behind the ads manager: its overrides append a text to one shared
// list, so a test can check order as well as number. No request here changes a loaded or ready
// flag, so a test sets the flag itself before the manager asks. Paid values, app states and the
// settings are also kept as objects, because the list holds only text.
class TestAdsProvider : public gunsim::AdvertisingHandler {
 public:
  explicit TestAdsProvider(gunsim::AdvertisingModules key = gunsim::AdvertisingModules::AdMob)
      : AdvertisingHandler(key) {}

  // What the queries answer.
  bool interstitialLoaded = false;
  bool rewardedLoaded = false;
  bool interSplashLoaded = false;
  bool openSplashLoaded = false;
  bool openAdsReady = false;
  // Init marks the module initialised at once, as if the SDK had answered.
  bool initializeOnInit = false;

  // Every call, by slot name, with its arguments in brackets where it has some.
  std::vector<std::string> calls;
  std::vector<sdk::AppState> appStates;
  std::vector<sdk::AdValue> paid;
  std::shared_ptr<const gunsim::AdsSetting> initSettings;

  // Writes the base class's flag, which is how a test plays an SDK answer that arrives some time
  // after Init.
  void SetInitialized() { isInitialized = true; }
  const std::shared_ptr<const gunsim::AdsSetting>& Settings() const { return adsSettings; }
  // Compares whole entries, so a call recorded with arguments must be named with them: after
  // RequestInterSplash(true), Count("RequestInterSplash(true)") is 1 and
  // Count("RequestInterSplash") is 0.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  bool Called(const std::string& call) const { return Count(call) > 0; }

  // The settings are stored before the flag is raised, so a module marked initialised here already
  // has them.
  void Init(std::shared_ptr<const gunsim::AdsSetting> settings) override {
    calls.push_back("Init");
    adsSettings = settings;
    initSettings = settings;
    if (initializeOnInit) isInitialized = true;
  }
  void ForceInitAgain() override { calls.push_back("ForceInitAgain"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void DestroyBanner() override { calls.push_back("DestroyBanner"); }
  void RequestInterstitial() override { calls.push_back("RequestInterstitial"); }
  // The callback is unnamed and dropped, so showing an ad here never completes by itself.
  void ShowInterstitial(InterstitialCallback) override { calls.push_back("ShowInterstitial"); }
  // This query leaves an entry too, so a test that compares the whole list must count the
  // manager's polling.
  bool IsInterstitialLoaded() override {
    calls.push_back("IsInterstitialLoaded");
    return interstitialLoaded;
  }
  void RequestRewardedVideo() override { calls.push_back("RequestRewardedVideo"); }
  void ShowRewardedVideo(RewardedVideoCallback) override { calls.push_back("ShowRewardedVideo"); }
  bool IsRewardedVideoLoaded() override {
    calls.push_back("IsRewardedVideoLoaded");
    return rewardedLoaded;
  }
  void DestroyMrectSplash() override { calls.push_back("DestroyMrectSplash"); }
  void ShowMrecSplash() override { calls.push_back("ShowMrecSplash"); }
  void HideMrectSplash() override { calls.push_back("HideMrectSplash"); }
  void RequestMrectSplash(bool reset) override {
    calls.push_back(std::string("RequestMrectSplash(") + (reset ? "true)" : "false)"));
  }
  void RequestInterSplash(bool reset) override {
    calls.push_back(std::string("RequestInterSplash(") + (reset ? "true)" : "false)"));
  }
  // Answers without leaving an entry, unlike IsInterstitialLoaded, so Called() stays false for it.
  bool IsInterstitialSplashLoaded() override { return interSplashLoaded; }
  void ShowInterSplash() override { calls.push_back("ShowInterSplash"); }
  bool IsOpenAdsSplashLoaded() override { return openSplashLoaded; }
  void ShowOpenAdSplash() override { calls.push_back("ShowOpenAdSplash"); }
  void RequestMrectDefaultAds() override { calls.push_back("RequestMrectDefaultAds"); }
  // Arguments are joined by commas without blanks: an offset of (10, -20) ends the entry in
  // ",10,-20)".
  void ShowMrecDefault(gunsim::RectanglePosition showPos, gunsim::Vector2Int offset) override {
    calls.push_back("ShowMrecDefault(" + std::string(engine::enumName(showPos)) + "," +
                    std::to_string(offset.x) + "," + std::to_string(offset.y) + ")");
  }
  void HideMrecDefault() override { calls.push_back("HideMrecDefault"); }
  bool IsOpenAdsReady() override { return openAdsReady; }
  void ShowOpenAds() override { calls.push_back("ShowOpenAds"); }
  // The entry in calls carries no state; the n-th "OnAppStateChanged" there belongs to the n-th
  // element of appStates.
  void OnAppStateChanged(sdk::AppState state) override {
    calls.push_back("OnAppStateChanged");
    appStates.push_back(state);
  }
  void RequestNativeAds(engine::Ref<gunsim::AdmobNativePanel>) override {
    calls.push_back("RequestNativeAds");
  }
  void OnAdPaid(sdk::AdValue value) override {
    calls.push_back("OnAdPaid");
    paid.push_back(value);
  }
  void _OnDestroy() override { calls.push_back("_OnDestroy"); }
};

}  // namespace ads_testing
