// Fixture for the ad network's provider: the managers around it (provider_world.h) on a manual wall
// clock, against the stepped ads stand-in. Each slot has unit ids of its own, so a test can script
// them one by one.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/overlay/ads_loading.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "tests/ads/provider_world.h"
#include "tests/support/app_fixture.h"

namespace provider_testing {

class ProviderFixture : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    clock = std::make_shared<engine::ManualWallClock>(engine::UtcTime{std::chrono::seconds{1714564800}},
                                                      std::chrono::seconds{7200});
    config.wallClock = clock;
  }

  void SetUp() override {
    AppFixture::SetUp();
    BuildWorld();
  }

  // The managers and the start values of the settings, on the running application.
  void BuildWorld() {
    ProviderWorld world = ProviderWorld::Build();
    provider = world.provider;
    flow = world.flow;
    firebase = world.firebase;
    manager = world.manager;
    waitScreen = world.waitScreen;
    data = DefaultAdMobData();
  }

  // The ads settings from `data` and `tune`, then the ads started as the start-up starts them, with
  // the SDK's start-up answered and the splash chain run.
  void StartAds(const std::function<void(gunsim::AdsSetting&)>& tune = {}) {
    auto settings = std::make_shared<gunsim::AdsSetting>(data);
    if (tune) tune(*settings);
    manager->SetAdsSetting(settings);
    manager->Inititalize();
    Step(2);
  }

  sdk::SimulatedMobileAds& Sim() { return app().service<sdk::Sdks>().standIns().simulatedAds(); }
  sdk::CallLog& Calls() { return app().service<sdk::Sdks>().standIns().callLog(); }
  // The unit ids of every call of this name ("InterstitialAd.load", ...), in order.
  std::vector<std::string> UnitsOf(const std::string& call) {
    std::vector<std::string> units;
    for (const sdk::CallRecord& record : Calls().named(call))
      units.push_back(record.args.empty() ? "" : record.args[0]);
    return units;
  }
  // Moves the device's wall clock (the interstitial pacing counts it).
  void MoveClock(double seconds) {
    clock->advance(std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)));
  }
  // Game time and the wall clock together, as on a phone.
  void Play(double seconds) {
    MoveClock(seconds);
    Advance(seconds);
  }

  // Outcome callbacks that record what they were told.
  gunsim::AdsManager::InterstitialCallback Record(std::vector<bool>& outcomes) {
    return [&outcomes](bool result) { outcomes.push_back(result); };
  }
  void ShowInterstitial(std::vector<bool>& outcomes) { manager->ShowInterstitial(Record(outcomes)); }
  void ShowRewarded(std::vector<bool>& outcomes) { manager->ShowRewardBasedVideo(Record(outcomes)); }

  static bool OverlayShown() {
    gunsim::AdsLoading* overlay = gunsim::AdsLoading::instance.get();
    return overlay && overlay->content->activeSelf();
  }
  static std::string OverlayText() { return gunsim::AdsLoading::instance->message->text(); }
  static float TimeScale() { return engine::Time::timeScale(); }

  std::shared_ptr<engine::ManualWallClock> clock;
  std::shared_ptr<gunsim::AdMobHandler> provider;
  gunsim::AdMobData data;
  gunsim::GameFlowHandle* flow = nullptr;
  gunsim::FirebaseHandle* firebase = nullptr;
  gunsim::AdsManager* manager = nullptr;
  gunsim::UIWaitScreen* waitScreen = nullptr;
};

}  // namespace provider_testing
