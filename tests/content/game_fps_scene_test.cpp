// The mode-2 scene as it ships: every catalogue gun has a model, a shot and a sound; the scene loads
// the chosen gun; the clips play at the times they give; the scope view, the scene-bound reload, the
// settings dialog and the way back to the home scene work by taps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "content/fps/game_fps_scene.h"
#include "content/fps/gun_animation.h"
#include "content/fps/gun_model_spec.h"
#include "content/fps/gun_template.h"
#include "content/game_content.h"
#include "content/look.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/device/screen_service.h"
#include "engine/particles/particle_system.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/data_game_manager.h"
#include "game/data/helper_manager.h"
#include "game/mode1/bullet_shoot.h"
#include "game/mode2/game_fps_manger.h"
#include "game/mode2/gun_3d.h"
#include "shell/constants/sc_static.h"
#include "shell/screens/ui_setting.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

using namespace gunsim;
namespace states = gunsim::fps::gun_states;

// Plays the scene through taps and stepped frames. A test calls Play first, since Gun, Animator,
// Part, Counter and Camera look into the loaded scene; the catalogue test alone works on the
// assets without loading it. The lookups are made anew at each call, so they stay valid when a
// test loads the scene again for another gun.
class GameFpsSceneTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    RegisterGameContent(app());
    // The driver is built on the running app, so it comes after the base set-up and is dropped
    // before the base tear-down.
    driver = std::make_unique<testing_support::UiDriver>(app());
  }
  void TearDown() override {
    driver.reset();
    AppFixture::TearDown();
  }
  // Loads "GameFps" with the gun at `index` chosen, and runs until the gun has had its first frame.
  void Play(int index) {
    EnsureKeptManagersForTest();
    // The scene picks its gun from the record while it is being built, so the index must be
    // written before the load.
    HelperManager::DataPlayer().currentGunMode_2 = index;
    app().scenes().loadScene(ScStatic::MODE_FPS);
    Step(3);
    ASSERT_NE(Manager(), nullptr);
    ASSERT_NE(Gun(), nullptr);
  }
  void EnsureKeptManagersForTest() {
    // The scene makes the kept managers itself; choosing the gun needs the record first.
    (void)HelperManager::DataPlayer();
  }
  GameFPSManger* Manager() { return engine::findObjectOfType<GameFPSManger>(); }
  // Null when no scene manager exists, as after the way back home. Animator and Part dereference
  // the result unchecked, so they need a successful Play.
  Gun3D* Gun() { return Manager() ? Manager()->gun() : nullptr; }
  engine::Animator& Animator() { return *Gun()->_playerShot; }
  engine::SceneObject* Part(const char* path) { return Gun()->object().find(path); }
  std::string Counter() {
    return engine::find("FpsCanvas/Ammo/BulletNumber")->getComponent<engine::Text>()->text();
  }
  float Alpha(const char* path) { return engine::find(path)->getComponent<engine::CanvasGroup>()->alpha(); }
  engine::Camera* Camera() { return engine::find(fps::kCameraObject)->getComponent<engine::Camera>(); }

  std::unique_ptr<testing_support::UiDriver> driver;
};

TEST_F(GameFpsSceneTest, EveryCatalogueGunHasItsOwnModelAShotAndASound) {
  auto catalogue = app().assets().loadSettings<GunShootingData>(DataGameManager::kGunDataMode2Asset);
  ASSERT_TRUE(catalogue);
  ASSERT_EQ(catalogue->listGun.size(), 7u);
  // A silhouette is the number of renderers, the length and the height. The set drops repeats, so
  // it reaches 7 only if all seven guns differ in at least one of the three.
  std::set<std::tuple<size_t, int, int>> silhouettes;
  for (const GunShootingMode& record : catalogue->listGun) {
    SCOPED_TRACE(record._gunName);
    EXPECT_NE(app().assets().findClip(record._bulletAudioClip), nullptr);
    EXPECT_GT(record._supportTimeDlay, 0) << "a lock of 0 would hold the shot for a single frame";
    engine::SceneObject* model = app().assets().instantiate(record._gunPrefab);
    ASSERT_NE(model, nullptr);
    auto* gun = model->getComponent<Gun3D>();
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->_playerShot);
    // Animator parameters are found by name at run time, so a renamed one would show up here
    // rather than at compile time.
    for (const char* parameter : {"Shoot", "Reload", "Scope"})
      EXPECT_TRUE(gun->_playerShot->controller()->hasParameter(parameter)) << parameter;
    const bool longGun = record._gunName == "HALCYONLR" || record._gunName == "CORSAIRDMR";
    EXPECT_EQ(gun->typeGun, longGun ? TypeGun3D::Scope : TypeGun3D::Normal);
    EXPECT_FALSE(model->find(fps::gun_paths::kFlash)->activeSelf()) << "the flash waits for a shot";

    engine::SceneObject* shot = app().assets().instantiate(gun->bulletPrefab);
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot->getComponent<BulletShoot>(), nullptr);
    EXPECT_TRUE(shot->getComponent<BulletShoot>()->audioSource);
    EXPECT_EQ(shot->getComponentsInChildren<engine::ParticleSystem>().size(), 2u) << "smoke and sparks";

    // Its silhouette: how many parts, and its length and height in centimetres.
    engine::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    auto renderers = model->find(fps::gun_paths::kModel)->getComponentsInChildren<engine::MeshRenderer>();
    for (auto* r : renderers) {
      for (engine::Vec3 v : r->mesh()->vertices) {
        // Vertices go from their part's space to the world and back into the root's space, so the
        // place and turn of the root do not affect the size.
        engine::Vec3 p = model->transform().inverseTransformPoint(r->transform().transformPoint(v));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
    }
    // Rounding to whole centimetres makes near-equal guns count as the same: a length of 0.824
    // gives 82, and so does 0.821.
    silhouettes.insert(
        {renderers.size(), int(std::lround((hi.z - lo.z) * 100)), int(std::lround((hi.y - lo.y) * 100))});
    // Both instances go before the next gun is made, so they do not pile up in the world over the
    // loop.
    engine::destroy(model);
    engine::destroy(shot);
  }
  EXPECT_EQ(silhouettes.size(), 7u) << "no two guns share a silhouette";
}

TEST_F(GameFpsSceneTest, TheChosenGunLoadsAndItsShotPlaysTheClipsTimes) {
  Play(0);  // SpecterVX: 30 rounds, a 0.12 s lock
  EXPECT_EQ(Gun()->object().parent()->name(), "GunParent");
  EXPECT_EQ(Counter(), "30");
  EXPECT_TRUE(engine::find("FpsCanvas/CenterPoint")->activeInHierarchy());
  const fps::GunModelSpec& spec = fps::Mode2GunModels()[0];
  // Taken before the shot, as the kick moves the gun away from it; the return is measured against
  // this place.
  const engine::Vec3 hip = Gun()->transform().localPosition();

  ASSERT_TRUE(driver->Tap("FpsCanvas/BtnShoot"));  // the click lands in the tap's second frame
  EXPECT_EQ(Counter(), "29");
  EXPECT_EQ(engine::AudioService::current().playCount("shot_spectervx"), 1);
  EXPECT_TRUE(Animator().getBool("Shoot"));
  EXPECT_EQ(Animator().currentState(), states::kShoot);
  EXPECT_TRUE(Part(fps::gun_paths::kFlash)->activeSelf()) << "the flash from the shot's first frame";
  Step();
  EXPECT_LT(Gun()->transform().localPosition().z, hip.z - 0.005f) << "kicked back";
  // Together with the step above, three frames after the tap: the flash has to be out while the
  // gun's lock is still to run its course.
  Step(2);
  EXPECT_FALSE(Part(fps::gun_paths::kFlash)->activeSelf()) << "out after " << fps::kFlashSeconds << " s";
  // A full lock length on top of the frames already run, so the lock has surely ended.
  Advance(0.12);
  EXPECT_FALSE(Animator().getBool("Shoot")) << "the lock's end sets Shoot back";
  // The parameter is cleared first and the animator leaves the shot state in a frame after that,
  // so the state is checked one step later than the flag.
  Step();
  EXPECT_EQ(Animator().currentState(), states::kIdle);
  EXPECT_NEAR(Gun()->transform().localPosition().z, hip.z, 0.002f) << "back at the hip";
  EXPECT_EQ(engine::findObjectsOfType<BulletShoot>().size(), 1u);
  // A clip longer than the lock would still be playing when the next shot is allowed.
  EXPECT_LT(spec.shotSeconds, 0.12) << "the clip fits the gun's lock";
}

TEST_F(GameFpsSceneTest, ScopingNarrowsTheViewAndShowsTheSightOrTheLens) {
  for (int index : {0, 5}) {  // a plain gun and the long rifle
    SCOPED_TRACE(index);
    Play(index);
    // Read before the tap, because the same value must come back when the gun is lowered.
    const float wide = Camera()->fieldOfView();
    ASSERT_TRUE(driver->Tap("FpsCanvas/BtnScope"));
    EXPECT_EQ(Animator().currentState(), states::kScopeIn);
    EXPECT_FALSE(engine::find("FpsCanvas/CenterPoint")->activeInHierarchy());
    // The extra 0.05 s carries the clip past its end, so the state has moved from scoping in to
    // scoped.
    Advance(fps::kRaiseSeconds + 0.05);
    EXPECT_EQ(Animator().currentState(), states::kScoped);
    EXPECT_LT(Camera()->fieldOfView(), wide - 10);
    // The two views exclude each other: index 0 shows the sight at alpha 1 and the lens at 0,
    // index 5 the reverse, with the gun model hidden as well.
    const bool lens = index == 5;
    EXPECT_FLOAT_EQ(Alpha("ScopeCanvas/SightView"), lens ? 0.f : 1.f);
    EXPECT_FLOAT_EQ(Alpha("ScopeCanvas/ScopeView"), lens ? 1.f : 0.f);
    EXPECT_EQ(Part(fps::gun_paths::kModel)->activeSelf(), !lens) << "the lens takes over from the model";

    ASSERT_TRUE(driver->Tap("FpsCanvas/BtnScope"));
    Advance(fps::kRaiseSeconds + 0.05);
    EXPECT_EQ(Animator().currentState(), states::kIdle);
    EXPECT_FLOAT_EQ(Camera()->fieldOfView(), wide);
    EXPECT_TRUE(Part(fps::gun_paths::kModel)->activeSelf());
    EXPECT_TRUE(engine::find("FpsCanvas/CenterPoint")->activeInHierarchy());
  }
}

// Raised to the eye, a gun with open sights must not stand in front of what it aims at: its red dot
// lies on the centre of the screen, where the crosshair was, and iron sights hold just under it so
// the target sits on top of the front sight.
TEST_F(GameFpsSceneTest, AtTheEyeOpenSightsLineUpOnTheCentreOfTheScreen) {
  const auto& guns = fps::Mode2GunModels();
  for (int index = 0; index < int(guns.size()); ++index) {
    const fps::GunModelSpec& spec = guns[size_t(index)];
    if (spec.type == TypeGun3D::Scope) continue;  // the lens takes over from the model
    SCOPED_TRACE(spec.templateName);
    Play(index);
    ASSERT_TRUE(driver->Tap("FpsCanvas/BtnScope"));
    Advance(fps::kRaiseSeconds + 0.05);
    ASSERT_EQ(Animator().currentState(), states::kScoped);
    engine::Camera& camera = *Camera();
    // The sight is a point in the gun's own space, so this follows the gun wherever the raise clip
    // has put it.
    const engine::Vec3 sight = camera.worldToScreenPoint(Gun()->transform().transformPoint(spec.sight));
    const float halfHeight = float(camera.pixelHeight()) / 2;
    // Turns the pixel distance under the centre into an angle, which does not depend on the
    // screen's size. Screen y grows upwards, so a lower point gives a positive value. With a 40
    // degree view, a sight a tenth of the half height below the centre gives atan(0.1 * tan 20),
    // about 2.1 degrees.
    const float below = std::atan((halfHeight - sight.y) / halfHeight *
                                  std::tan(camera.fieldOfView() / 2 * engine::kDegToRad)) /
                        engine::kDegToRad;
    EXPECT_NEAR(sight.x, float(camera.pixelWidth()) / 2, 2.f);
    // The gun at index 0 carries the red dot and must sit on the centre itself; the other open
    // sights are expected kIronSightHold degrees lower.
    const bool redDot = index == 0;
    EXPECT_NEAR(below, redDot ? 0.f : fps::kIronSightHold, 0.25f) << "degrees under the centre";
  }
}

TEST_F(GameFpsSceneTest, TheSceneBindsAReloadButtonThatDropsAndReturnsTheMagazine) {
  Play(1);  // Nomad45: 12 rounds
  ASSERT_TRUE(driver->Tap("FpsCanvas/BtnShoot"));
  Advance(0.5);
  ASSERT_TRUE(driver->Tap("FpsCanvas/BtnReload"));
  // The count is full as soon as the button is pressed, while the clip and the reload lock are
  // still running; only the animation shows the wait.
  EXPECT_EQ(Manager()->bulletNumber, 12);
  EXPECT_EQ(Counter(), "12") << "the button's reload shows the full magazine at once";
  EXPECT_EQ(Animator().currentState(), states::kReload);
  const double length = fps::Mode2GunModels()[1].reloadSeconds;
  // The three advances add up to the 1.5 s lock. With a clip of 1.2 s they are 0.54, 0.24 and
  // 0.72: the magazine is gone at 45 % of the clip, back at 65 %, and the lock ends on time
  // whatever the clip's length.
  Advance(0.45 * length);
  EXPECT_FALSE(Part(fps::gun_paths::kMagazine)->activeSelf()) << "out of sight";
  Advance(0.2 * length);
  EXPECT_TRUE(Part(fps::gun_paths::kMagazine)->activeSelf()) << "a fresh one on its way in";
  Advance(1.5 - 0.65 * length);
  EXPECT_FALSE(Animator().getBool("Reload")) << "1.5 s of reload lock";
  Step();
  EXPECT_EQ(Animator().currentState(), states::kIdle);
}

// The small banner stays on screen in every scene once the game has loaded; the controls at the
// bottom must stand above its place, not under it.
TEST_F(GameFpsSceneTest, TheBottomControlsLeaveTheSmallBannersPlaceFree) {
  Play(0);
  for (const char* path :
       {"FpsCanvas/Ammo", "FpsCanvas/BtnShoot", "FpsCanvas/BtnScope", "FpsCanvas/BtnReload"}) {
    SCOPED_TRACE(path);
    auto* rect = engine::find(path)->getComponent<engine::RectTransform>();
    // All four corners are tested in screen pixels, so a turned or scaled control is covered too;
    // the half pixel allows for rounding in the projection.
    for (const engine::Vec3& corner : rect->worldCorners())
      EXPECT_GE(Camera()->worldToScreenPoint(corner).y, look::kBannerPlace - 0.5f);
  }
}

TEST_F(GameFpsSceneTest, BackLoadsTheHomeScene) {
  Play(0);
  ASSERT_TRUE(driver->Tap("FpsCanvas/BtnBack"));
  // The load asked for by the tap needs a frame to take effect before the active scene is read.
  Step();
  EXPECT_EQ(engine::ScreenService::current().orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_EQ(engine::activeSceneName(), ScStatic::MODE_SHOOTING);
  EXPECT_EQ(Manager(), nullptr);
  EXPECT_NE(engine::find("HomeCanvas"), nullptr);
}

TEST_F(GameFpsSceneTest, SettingsOpensTheDialogInFrontOfThePanel) {
  Play(0);
  ASSERT_TRUE(driver->Tap("FpsCanvas/BtnSetting"));
  ASSERT_NE(UISetting::Instance(), nullptr);
  // Gives the dialog time to come up, so its dim layer is in place before the tap on the shoot
  // button.
  Advance(0.5);
  // Holds the rounds left. A shot reaching the gun would take one off, so an unchanged number
  // proves that the tap was caught; Tap itself succeeds either way.
  const int shotsBefore = Manager()->bulletNumber;
  ASSERT_TRUE(driver->Tap("FpsCanvas/BtnShoot"));
  EXPECT_EQ(Manager()->bulletNumber, shotsBefore)
      << "the dialog's dim layer takes the taps meant for the panel";
}

}  // namespace
