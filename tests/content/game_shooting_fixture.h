// Fixture for the home screen and mode 1: the game's content registered, a test provider as the ads
// module (started, past the interstitial pacing), the scene "GameShooting" built and its first frames
// run. Helpers reach the manager, the dialog and the tiles, fire at the dialog's area, measure where a
// UI object stands on screen and count sounds.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "ads/manager/ads_manager.h"
#include "content/game_content.h"
#include "engine/audio/audio_service.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/device/phone_camera_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "game/data/data_game_manager.h"
#include "game/data/helper_manager.h"
#include "game/mode1/accelerometer_input.h"
#include "game/mode1/game_manager.h"
#include "game/mode1/gun_animation.h"
#include "game/mode1/ui_ingame_shooting.h"
#include "shell/constants/sc_static.h"
#include "shell/home/ui_select_gun.h"
#include "tests/ads/test_ads_provider.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace game_shooting_testing {

// Catalogue positions of the mode-1 guns the tests play.
inline constexpr int kViper9 = 0;      // 15 bullets, free
inline constexpr int kHornetSmg = 3;   // 32 bullets, one ad
inline constexpr int kMarauderAr = 4;  // 30 bullets, one ad
inline constexpr int kLongbowSr = 7;   // 5 bullets, three ads

// A point of the in-game dialog's own area (between the bullet row and the mode buttons).
inline constexpr engine::Vec2 kFirePoint{540, 1000};

inline constexpr const char* kShootingPage = "HomeCanvas/ListArea/PageShooting/Viewport/Content";
inline constexpr const char* kFpsPage = "HomeCanvas/ListArea/PageFps/Viewport/Content";
inline constexpr const char* kTargetPage = "HomeCanvas/ListArea/PageTarget/Viewport/Content";
inline constexpr const char* kDialogPath = "MenuManager/UIIngameShooting";

class GameShootingFixture : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    clock = std::make_shared<engine::ManualWallClock>(engine::UtcTime{std::chrono::seconds{1714564800}});
    config.wallClock = clock;
  }

  void SetUp() override {
    AppFixture::SetUp();
    BootScene();
  }

  // Registers the content and builds the scene, as gunsim --scene would, then starts the ads again with
  // the test provider in place of the ad network's.
  void BootScene() {
    gunsim::RegisterGameContent(app());
    ASSERT_TRUE(app().scenes().loadSceneNow(gunsim::ScStatic::MODE_SHOOTING));
    Step(2);
    provider = std::make_shared<ads_testing::TestAdsProvider>();
    gunsim::AdsManager::SetAdvertisingModules({provider});
    gunsim::AdsManager::Instance()->Inititalize();
    provider->SetInitialized();
    clock->advance(std::chrono::seconds(20));  // past the interstitial pacing of the ads' start
  }

  // The game started again on the same data directory.
  void Restart() {
    restartApp();
    BootScene();
  }

  testing_support::UiDriver ui() { return testing_support::UiDriver(app()); }
  static gunsim::GameManager* Manager() { return gunsim::GameManager::Instance(); }
  static gunsim::UIIngameShooting* Dialog() { return gunsim::UIIngameShooting::Instance(); }
  static gunsim::GunAnimation* Gun() {
    gunsim::GameManager* manager = Manager();
    return manager && manager->accelerometerInput ? manager->accelerometerInput->_gun.get() : nullptr;
  }
  static const gunsim::GunShootingMode& ModeOneGun(int index) {
    return gunsim::DataGameManager::instance->gunDataMode_1.listGun.at(size_t(index));
  }

  // Plays a mode-1 gun as its tile would and lets the dialog come up.
  void Play(int index) {
    Manager()->LoadGunShooting(index);
    Step(30);
  }
  // A tap on the dialog's area.
  void Fire() { ui().TapAt(kFirePoint); }

  static engine::SceneObject* Tile(const char* page, int index) {
    engine::SceneObject* content = engine::find(page);
    return content ? content->child(size_t(index)) : nullptr;
  }
  static gunsim::UISelectGun* TileOf(const char* page, int index) {
    engine::SceneObject* tile = Tile(page, index);
    return tile ? tile->getComponent<gunsim::UISelectGun>() : nullptr;
  }
  // A press of the tile's button, as a tap on it.
  static void PressTile(const char* page, int index) { TileOf(page, index)->btnSelect->press(); }

  // The screen heights (from the bottom) of the lower and upper edges of the UI object at `path`.
  std::pair<float, float> ScreenSpan(const std::string& path) {
    if (auto* canvases = engine::CanvasManager::find()) canvases->forceUpdateCanvases();
    const engine::SceneObject* object = app().world().find(path);
    const engine::RectTransform* rect = object ? engine::RectTransform::of(*object) : nullptr;
    if (!rect) {
      ADD_FAILURE() << "no UI object at " << path;
      return {0, 0};
    }
    const auto corners = rect->worldCorners();
    const engine::Camera* camera = engine::RectTransformUtility::eventCameraFor(*rect);
    return {engine::RectTransformUtility::worldToScreenPoint(camera, corners[0]).y,
            engine::RectTransformUtility::worldToScreenPoint(camera, corners[1]).y};
  }

  static int Plays(const std::string& clip) { return engine::AudioService::current().playCount(clip); }
  static int Shots(int gun) { return Plays(ModeOneGun(gun)._bulletAudioClip); }
  static size_t TorchCalls() { return engine::PhoneCameraService::current().torchCalls().size(); }
  static size_t GunsPlaced() { return Manager()->gunPos->childCount(); }
  // Icons in the bullet row, counting those on their way out until the end of their frame.
  static size_t RowIcons() { return Dialog()->listBullet->childCount(); }
  static bool ReloadShown() { return Manager()->buletReload->activeInHierarchy(); }

  std::shared_ptr<engine::ManualWallClock> clock;
  std::shared_ptr<ads_testing::TestAdsProvider> provider;
};

}  // namespace game_shooting_testing
