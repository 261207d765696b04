// Fixture for the ads manager: an application on a manual wall clock (local time UTC+2), a test
// provider installed as the build's only module, a FirebaseHandle with every switch on, and the manager
// with settings the test can change.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads/manager/ads_manager.h"
#include "engine/core/clock.h"
#include "services/analytics/firebase_handle.h"
#include "shell/flow/game_flow_handle.h"
#include "tests/ads/test_ads_provider.h"
#include "tests/support/app_fixture.h"

namespace ads_testing {

// 2024-05-01 12:00:00 UTC; the device's local clock reads 14:00:00.
constexpr int64_t kStartUtcSeconds = 1714564800;
constexpr int64_t kLocalOffsetSeconds = 7200;
constexpr int64_t kStartLocalSeconds = kStartUtcSeconds + kLocalOffsetSeconds;

class AdsManagerFixture : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    clock = std::make_shared<engine::ManualWallClock>(engine::UtcTime{std::chrono::seconds{kStartUtcSeconds}},
                                                      std::chrono::seconds{kLocalOffsetSeconds});
    config.wallClock = clock;
  }

  void SetUp() override {
    AppFixture::SetUp();
    provider = std::make_shared<TestAdsProvider>();
    gunsim::AdsManager::SetAdvertisingModules({provider});
    firebase = engine::createObject("FirebaseHandle")->addComponent<gunsim::FirebaseHandle>();
    manager = engine::createObject("AdsManager")->addComponent<gunsim::AdsManager>();
    settings = std::make_shared<gunsim::AdsSetting>();
    manager->SetAdsSetting(settings);
  }

  // Inititalize with the provider reporting its SDK started.
  void StartAds() {
    manager->Inititalize();
    provider->SetInitialized();
  }
  // Moves the device's wall clock (not the frame clock).
  void MoveClock(double seconds) {
    clock->advance(std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)));
  }
  // "[AdsManager]" lines written so far.
  std::vector<std::string> AdsLines() {
    std::vector<std::string> out;
    for (const auto& line : log().lines())
      if (line.text.rfind("[AdsManager]", 0) == 0) out.push_back(line.text);
    return out;
  }
  // A callback that appends its outcome to a list.
  static gunsim::AdsManager::InterstitialCallback Into(std::vector<bool>& outcomes) {
    return [&outcomes](bool result) { outcomes.push_back(result); };
  }

  std::shared_ptr<engine::ManualWallClock> clock;
  std::shared_ptr<TestAdsProvider> provider;
  std::shared_ptr<gunsim::AdsSetting> settings;
  gunsim::FirebaseHandle* firebase = nullptr;
  gunsim::AdsManager* manager = nullptr;
};

}  // namespace ads_testing
