// The kept managers a scene started on its own makes: made once, alive across scene loads, and not
// made again when the start-up already placed them.
#include <gtest/gtest.h>

#include "ads/manager/ads_manager.h"
#include "ads/native/game_native_handle.h"
#include "ads/overlay/ads_loading.h"
#include "content/game_content.h"
#include "content/scenes/kept_managers.h"
#include "content/templates/native_banner_place.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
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

// As at the start-up's end, the native slots start once the ads have.

TEST_F(KeptManagersTest, TheNativeSlotsWaitForTheAdsToStart) {
  {
    engine::ConstructionScope scope(world());
    gunsim::EnsureKeptManagers(app());
  }
  gunsim::GameNativeHandle* slots = gunsim::GameNativeHandle::instance.get();
  ASSERT_NE(slots, nullptr);
  EXPECT_FALSE(slots->IsInitiated()) << "native requests before the ads start would be refused";
  Step(3);
  EXPECT_TRUE(slots->IsInitiated());
  app().scenes().loadScene("Next");
  Step(2);
  EXPECT_EQ(gunsim::GameNativeHandle::instance.get(), slots) << "kept across scene loads";
}

// The native banner is seen, and takes taps, only while a screen with room for it is up.
TEST_F(KeptManagersTest, TheNativeBannerIsSeenOnlyWhereAScreenMakesRoomForIt) {
  gunsim::EnsureKeptManagers(app());
  Step();
  gunsim::GameNativeHandle* slots = gunsim::GameNativeHandle::instance.get();
  ASSERT_NE(slots, nullptr);
  auto* place =
      slots->nativeParent[size_t(gunsim::NativePriority::Banner)]->getComponent<engine::CanvasGroup>();
  ASSERT_NE(place, nullptr);
  auto seen = [place] { return place->alpha() == 1 && place->blocksRaycasts() && place->interactable(); };
  EXPECT_FALSE(seen());
  EXPECT_EQ(place->alpha(), 0);
  EXPECT_FALSE(place->blocksRaycasts());
  engine::SceneObject* screen = engine::createObject("ScreenWithRoom");
  screen->addComponent<gunsim::NativeBannerPlace>();
  Step();
  EXPECT_TRUE(seen());
  screen->setActive(false);
  EXPECT_FALSE(seen());
  EXPECT_EQ(place->alpha(), 0);
  screen->setActive(true);
  EXPECT_TRUE(seen());
  app().scenes().loadScene("Next");  // the screen goes with its scene
  Step(2);
  EXPECT_FALSE(seen());
}

}  // namespace
