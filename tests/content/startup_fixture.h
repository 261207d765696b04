// Fixture for the start-up: the game's content with "InitScene" loaded as the first scene, the stepped
// SDK stand-ins, and a test ad provider installed before the start-up reaches the ads, so a test
// decides when the splash slots end and which splash ads are ready. Every message the loading overlay
// is given is recorded with the game time and the overlay's progress at that moment.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/manager/ads_manager.h"
#include "ads/overlay/ads_loading.h"
#include "content/game_content.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "sdk/sdks.h"
#include "services/consent/ump.h"
#include "shell/constants/sc_static.h"
#include "shell/flow/game_flow_handle.h"
#include "tests/ads/test_ads_provider.h"
#include "tests/support/app_fixture.h"

namespace startup_testing {

struct OverlayStep {
  std::string message;
  double time = 0;     // game time since launch
  float progress = 0;  // the overlay's bar when the step began
};

class StartUpFixture : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Launch();
  }

  // Registers the content and builds the first scene, as gunsim does; the test provider then replaces
  // the build's provider modules, long before the start-up reaches the ads.
  void Launch() {
    gunsim::RegisterGameContent(app());
    ASSERT_TRUE(app().scenes().loadSceneNow(gunsim::ScStatic::CurrentScene));
    provider = std::make_shared<ads_testing::TestAdsProvider>();
    gunsim::AdsManager::SetAdvertisingModules({provider});
    steps.clear();
    gunsim::AdsLoading::instance->callbackSetText = [this](const std::string& message) {
      steps.push_back({message, engine::Time::time(), gunsim::AdsLoading::instance->precent()});
    };
  }
  // A second launch on the same data directory.
  void Relaunch() {
    restartApp();
    Launch();
  }

  sdk::SimulatedConsent& consent() { return app().service<sdk::Sdks>().standIns().simulatedConsent(); }
  sdk::SimulatedMobileAds& ads() { return app().service<sdk::Sdks>().standIns().simulatedAds(); }
  static gunsim::GameFlowHandle* Flow() { return gunsim::GameFlowHandle::Instance(); }
  static gunsim::AdsManager* Ads() { return gunsim::AdsManager::Instance(); }
  static float Progress() { return gunsim::AdsLoading::instance->precent(); }
  static bool OverlayShown() { return gunsim::AdsLoading::instance->content->activeSelf(); }
  std::string ActiveScene() { return app().scenes().activeSceneName(); }

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const OverlayStep& step : steps) out.push_back(step.message);
    return out;
  }
  // The step with this message, or null.
  const OverlayStep* StepOf(const std::string& message) const {
    for (const OverlayStep& step : steps)
      if (step.message == message) return &step;
    return nullptr;
  }
  // Runs frames until the condition holds; false after `seconds` of game time.
  template <class Condition>
  bool RunUntil(Condition condition, double seconds) {
    const int frames = int(seconds * 60) + 1;
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  bool RunUntilMessage(const std::string& message, double seconds) {
    return RunUntil([&] { return StepOf(message) != nullptr; }, seconds);
  }
  bool RunUntilScene(const std::string& scene, double seconds) {
    return RunUntil([&] { return ActiveScene() == scene; }, seconds);
  }

  std::shared_ptr<ads_testing::TestAdsProvider> provider;
  std::vector<OverlayStep> steps;
};

}  // namespace startup_testing
