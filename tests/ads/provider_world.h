// The managers a run has around the ad network's provider (dispatcher, start-up conductor, analytics
// handle, ads manager, wait screen, loading overlay), built on the running application with the
// provider installed, and ads settings in which every slot has unit ids of its own. Shared by the
// provider's tests and benchmarks.
#pragma once

#include <memory>
#include <string>

#include "ads/manager/ads_manager.h"
#include "ads/overlay/ui_wait_screen.h"
#include "ads/provider/ad_mob_handler.h"
#include "engine/core/engine.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "sdk/sdks.h"
#include "services/analytics/firebase_handle.h"
#include "shell/flow/game_flow_handle.h"
#include "tests/ads/test_overlay.h"

namespace provider_testing {

// The slots' unit ids in DefaultAdMobData().
inline const std::string kInter = "ca-app-pub-1000/1";
inline const std::string kReward = "ca-app-pub-1000/2";
inline const std::string kOpen = "ca-app-pub-1000/3";
inline const std::string kInterSplash = "ca-app-pub-1000/4";
inline const std::string kOpenSplash = "ca-app-pub-1000/5";
inline const std::string kMrecOpen = "ca-app-pub-1000/6";
inline const std::string kMrecDefault = "ca-app-pub-1000/7";
inline const std::string kSmallBanner = "ca-app-pub-1000/8";

struct ProviderWorld {
  std::shared_ptr<gunsim::AdMobHandler> provider;
  gunsim::GameFlowHandle* flow = nullptr;
  gunsim::FirebaseHandle* firebase = nullptr;
  gunsim::AdsManager* manager = nullptr;
  gunsim::UIWaitScreen* waitScreen = nullptr;

  // Builds the managers on the running application, as after the start-up (gameLoaded set).
  static ProviderWorld Build() {
    ProviderWorld world;
    engine::createObject("MainThreadDispatcher")->addComponent<gunsim::MainThreadDispatcher>();
    world.flow = engine::createObject("GameFlowHandle")->addComponent<gunsim::GameFlowHandle>();
    world.firebase = engine::createObject("FirebaseHandle")->addComponent<gunsim::FirebaseHandle>();
    world.provider = std::make_shared<gunsim::AdMobHandler>(gunsim::AdvertisingModules::AdMob);
    gunsim::AdsManager::SetAdvertisingModules({world.provider});
    world.manager = engine::createObject("AdsManager")->addComponent<gunsim::AdsManager>();
    world.waitScreen = engine::createObject("UIWaitScreen")->addComponent<gunsim::UIWaitScreen>();
    overlay_testing::BuildTestOverlay({{}, {}, false});
    gunsim::GameFlowHandle::gameLoaded = true;
    sdk::SimulatedMobileAds& ads = engine::app().service<sdk::Sdks>().standIns().simulatedAds();
    for (const std::string* unit :
         {&kInter, &kReward, &kOpen, &kInterSplash, &kOpenSplash, &kMrecOpen, &kMrecDefault, &kSmallBanner})
      ads.registerUnit(*unit);
    return world;
  }
};

// The asset's start values with one unit id per slot.
inline gunsim::AdMobData DefaultAdMobData() {
  gunsim::AdMobData data;
  data.inter_keyID.key_android = {kInter};
  data.reward_keyID.key_android = {kReward};
  data.openad_keyID.key_android = {kOpen};
  data.inter_splash_keyID.key_android = {kInterSplash};
  data.openad_splash_keyID.key_android = {kOpenSplash};
  data.mrec_open_keyID.key_android = {kMrecOpen};
  data.mrec_default_keyID.key_android = {kMrecDefault};
  data.small_banner_keyID.key_android = {kSmallBanner};
  return data;
}

}  // namespace provider_testing
