// Fixture for the target range: the game's content on a fresh application with a manual wall clock,
// the test ads provider in place of the game's (started, both full-screen formats loaded, the pacing delay
// passed) so every ad request reaches it and waits for the test's outcome, and the scene "FpsTarget" loaded
// and turned to landscape. Helpers aim the muzzle at a point of the target and shoot.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "ads/manager/ads_manager.h"
#include "content/game_content.h"
#include "content/scenes/fps_target_level_list.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/device/screen_service.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/helper_manager.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/hand_controller.h"
#include "game/mode3/ui_home_fps_target.h"
#include "game/mode3/ui_ingame_fps_target.h"
#include "game/mode3/ui_result.h"
#include "shell/constants/sc_static.h"
#include "tests/ads/test_ads_provider.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace fps_target_testing {

inline constexpr const char* kShoot = "MenuManager/UIIngameFpsTarget/Hud/BtnShoot";
inline constexpr const char* kIngameBack = "MenuManager/UIIngameFpsTarget/Hud/BtnBack";
inline constexpr const char* kShotsLeft = "MenuManager/UIIngameFpsTarget/Hud/Bar/Shots/Value";
inline constexpr const char* kTotal = "MenuManager/UIIngameFpsTarget/Hud/Bar/Total/Value";
inline constexpr const char* kLevelLabel = "MenuManager/UIIngameFpsTarget/Hud/Bar/Level";
inline constexpr const char* kNext = "MenuManager/UIResult/Panel/Buttons/BtnNext";
inline constexpr const char* kReplay = "MenuManager/UIResult/Panel/Buttons/BtnReplay";
inline constexpr const char* kHome = "MenuManager/UIResult/Panel/Buttons/BtnHome";
inline constexpr const char* kListBack = "LevelCanvas/Header/BtnBack";

inline std::string Tile(int label) {
  return "LevelCanvas/Levels/Level" + std::to_string(label) + "/Background";
}

class FpsTargetFixture : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    clock = std::make_shared<engine::ManualWallClock>(engine::UtcTime{std::chrono::seconds{1714564800}});
    config.wallClock = clock;
  }

  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterGameContent(app());
    provider = std::make_shared<ads_testing::TestAdsProvider>();
    provider->interstitialLoaded = true;
    provider->rewardedLoaded = true;
    PrepareRecord();
    LoadRange();
  }

  // Runs before the scene is built; a test fixture may set the player record up here.
  virtual void PrepareRecord() {}

  void LoadRange() {
    ASSERT_TRUE(app().scenes().loadSceneNow(gunsim::ScStatic::MODE_TARGET));
    // The scene's kept managers start the game's own provider; the test's takes its place.
    if (auto* ads = gunsim::AdsManager::Instance(); ads && !adsStarted) {
      gunsim::AdsManager::SetAdvertisingModules({provider});
      ads->Inititalize();
      provider->SetInitialized();
      adsStarted = true;
    }
    clock->advance(std::chrono::seconds(20));  // past the interstitial pacing delay
    Step(engine::ScreenService::kDefaultOrientationDelayFrames + 2);
  }

  gunsim::FPSTargetController& controller() { return *gunsim::FPSTargetController::instance; }
  gunsim::HandController& hand() { return *controller().currentGun; }
  gunsim::UIHomeFpsTarget& list() { return *controller().UIHome; }
  engine::SceneObject& target() { return *controller().fpsTarget; }
  testing_support::UiDriver Ui() { return testing_support::UiDriver(app()); }
  bool Tap(const std::string& path) { return Ui().Tap(path); }

  std::string TextAt(const std::string& path) {
    engine::SceneObject* object = world().find(path);
    engine::Text* text = object ? object->getComponentInChildren<engine::Text>() : nullptr;
    return text ? text->plainText() : "<no label at " + path + ">";
  }
  bool ActiveAt(const std::string& path) {
    engine::SceneObject* object = world().find(path);
    return object && object->activeInHierarchy();
  }

  // Starts a level from its tile (label = level + 1) and lets the in-game dialog take its first frame.
  void StartLevel(int label) {
    ASSERT_TRUE(Tap(Tile(label)));
    SettleDialogs();
  }
  // Lets the dialogs' pop-in and pop-out animations (0.4 s at most) play out.
  void SettleDialogs() { Advance(0.5); }
  // Puts the muzzle at a point measured from the target's centre, in units of the board at its own
  // size (the target's scale applied), keeping the hand's depth.
  void AimAt(engine::Vec2 offset) {
    const engine::Vec3 centre = target().transform().position();
    const float scale = target().transform().localScale().x;
    const engine::Vec3 muzzle = hand().point->transform().position();
    const engine::Vec3 handPosition = hand().transform().position();
    const engine::Vec3 wanted{centre.x + offset.x * scale, centre.y + offset.y * scale, muzzle.z};
    hand().transform().setPosition(handPosition + (wanted - muzzle));
  }
  // Aims and taps Shoot; the recoil step lands at the end of that frame.
  void ShootAt(engine::Vec2 offset) {
    AimAt(offset);
    ASSERT_TRUE(Tap(kShoot));
  }
  // A whole level from its tile: ten shots at one point, then the result's pop-in.
  void PlayLevel(int label, engine::Vec2 aim) {
    StartLevel(label);
    for (int shot = 0; shot < 10; ++shot) ShootAt(aim);
    SettleDialogs();
  }
  // The ads SDK's answer to the request waiting at the provider, delivered at the next drain.
  void AnswerInterstitial(bool shown) {
    gunsim::AdsManager::ExecuteInterstitialCallback(shown);
    Step(1);
  }
  void AnswerRewarded(bool earned) {
    gunsim::AdsManager::ExecuteRewardVideoCallback(earned);
    Step(1);
  }
  int Progress() { return gunsim::HelperManager::DataPlayer().levelMode3[0]; }

  // The score the board gives at a distance from its centre (box 3.2 x 3.2 at its own size).
  static float ScoreAtDistance(float distance) {
    const float corner = std::sqrt(2.f) * 1.6f;
    return 10.f - 9.f * std::min(distance / corner, 1.f);
  }

  std::shared_ptr<engine::ManualWallClock> clock;
  std::shared_ptr<ads_testing::TestAdsProvider> provider;
  bool adsStarted = false;
};

}  // namespace fps_target_testing
