// The kept managers a scene started on its own makes: made once, alive across scene loads, and not
// made again when the start-up already placed them.
#include <gtest/gtest.h>

#include "ads/manager/ads_manager.h"
#include "ads/overlay/ads_loading.h"
#include "content/game_content.h"
#include "content/scenes/kept_managers.h"
#include "engine/core/engine.h"
#include "game/data/data_game_manager.h"
#include "services/analytics/firebase_handle.h"
#include "shell/flow/game_flow_handle.h"
#include "tests/support/app_fixture.h"

namespace {

class KeptManagersTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterGameContent(app());
    app().scenes().registerScene("Next", [](engine::Application&) {});
  }
};

TEST_F(KeptManagersTest, MadeOnceAndKeptAcrossSceneLoads) {
  ASSERT_NE(gunsim::EnsureKeptManagers(app()), nullptr);
  EXPECT_EQ(gunsim::EnsureKeptManagers(app()), nullptr);
  app().scenes().loadScene("Next");
  Step(2);
  ASSERT_TRUE(gunsim::DataGameManager::instance);
  EXPECT_FALSE(gunsim::DataGameManager::instance->gunDataMode_1.listGun.empty());
  EXPECT_NE(gunsim::AdsManager::Instance(), nullptr);
  EXPECT_TRUE(gunsim::AdsLoading::instance);
  EXPECT_NE(engine::Application::current()->world().find(gunsim::kKeptManagersName), nullptr);
}

TEST_F(KeptManagersTest, StartTheAdsWithTheNetworksProviderAsAfterTheStartUp) {
  {
    // As a scene builder makes them: every creation step waits for the scope to close.
    engine::ConstructionScope scope(world());
    gunsim::EnsureKeptManagers(app());
  }
  Step(3);
  EXPECT_TRUE(gunsim::AdsManager::IsModuleInititalized(gunsim::AdvertisingModules::AdMob));
  EXPECT_NE(gunsim::GameFlowHandle::Instance(), nullptr);
  EXPECT_TRUE(gunsim::GameFlowHandle::gameLoaded);
}

}  // namespace
