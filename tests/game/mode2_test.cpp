// Mode 2: the manager's bullet count and refill, the gun's readiness locks and animator parameters,
// the scope and the crosshair, the panel's counter and pictures, and the way back to "GameShooting".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/device/screen_service.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/data_game_manager.h"
#include "game/data/helper_manager.h"
#include "game/mode1/bullet_shoot.h"
#include "game/mode2/game_fps_manger.h"
#include "game/mode2/gun_3d.h"
#include "game/mode2/rotate_particle.h"
#include "game/mode2/ui_ingame_fps.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

using engine::ScreenOrientation;

constexpr const char* kScene = "Mode2Test";
constexpr const char* kShot = "shot_test";

// How the test gun template is made: the kind of gun and its magazine and lock.
struct TestGun {
  // The lock is in seconds. Start() copies it into the catalogue record as _supportTimeDlay, and
  // the gun ends up with it as timeData.
  TypeGun3D type = TypeGun3D::Normal;
  int magazine = 30;
  float lock = 0.25f;
};

// Idle leaves for Shoot or Reload when the parameter of that name is true, and each returns to
// Idle when it is false again. "Scope" takes part in no transition, so the tests can read it only
// as a parameter, not as a state.
std::shared_ptr<const engine::AnimatorController> GunController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{"Shoot", false}, {"Reload", false}, {"Scope", false}};
  c->states = {{"Idle", 1, true, nullptr}, {"Shoot", 0.1, false, nullptr}, {"Reload", 1.2, false, nullptr}};
  c->transitions = {{"Idle", "Shoot", {{"Shoot", true}}, false},
                    {"Shoot", "Idle", {{"Shoot", false}}, true},
                    {"Idle", "Reload", {{"Reload", true}}, false},
                    {"Reload", "Idle", {{"Reload", false}}, true}};
  return c;
}

// SetUp() only registers templates and scenes; nothing is built until Start() or a direct
// loadScene(). The helpers below look the objects up afresh on each call, so they stay valid when
// the scene is loaded again.
class Mode2Test : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The clip's name is also the key by which Shots() counts plays, so a shot is counted by its
    // sound.
    app().assets().registerClip({kShot, 0.3, {}});
    app().assets().registerTemplate("Test/Shot", [](engine::Application&) {
      engine::SceneObject* shot = engine::createObject("Shot");
      auto* bullet = shot->addComponent<BulletShoot>();
      bullet->audioSource = shot->addComponent<engine::AudioSource>();
      return shot;
    });
    // The builder runs later, when the manager makes the gun, and reads gun_ at that moment.
    // Start() must therefore fill gun_ before the scene is loaded.
    app().assets().registerTemplate("Test/Gun", [this](engine::Application&) {
      engine::SceneObject* root = engine::createObject("Gun");
      // An offset other than zero shows whether putting the gun under its parent keeps the
      // template's local placement.
      root->transform().setLocalPosition({0.1f, -0.2f, 0.5f});
      auto* animator = root->addComponent<engine::Animator>();
      animator->setController(GunController());
      auto* gun = root->addComponent<Gun3D>();
      gun->typeGun = gun_.type;
      gun->_playerShot = animator;
      gun->bulletPrefab = "Test/Shot";
      return root;
    });
    app().scenes().registerScene(kScene, [this](engine::Application&) { BuildScene(); });
    app().scenes().registerScene("GameShooting", [](engine::Application&) { engine::createObject("Home"); });
    // With no delay a turn of the screen holds up no test; the test of the way back sets its own
    // delay.
    engine::ScreenService::current().setOrientationDelayFrames(0);
  }

  // The kept game data with a one-gun mode-2 catalogue, then the mode's scene.
  void Start(TestGun gun = {}) {
    gun_ = gun;
    // The manager looks for this object when it starts, so it must exist before the scene is
    // loaded. Without it the mode has no gun, which another test relies on.
    auto* data = engine::createObject("DataGameManager")->addComponent<DataGameManager>();
    GunShootingMode record;
    record._gunName = "TEST";
    record._gunPrefab = "Test/Gun";
    record._limitBulet = gun.magazine;
    record._bulletAudioClip = kShot;
    record._supportTimeDlay = gun.lock;
    // With a single record, index 0 is the only valid choice, whatever currentGunMode_2 says.
    data->gunDataMode_2.listGun = {record};
    app().scenes().loadScene(kScene);
    Step(3);  // the scene is built at the end of the first frame, the manager starts in the second and
              // makes the gun, whose own first frame is the third
    ASSERT_NE(manager(), nullptr);
  }

  void BuildScene() {
    engine::SceneObject* cameraObject = engine::createObject("Camera");
    // The turn is there to be recognised: each shot logs the camera's angles, and a test counts
    // the lines with 90.00 in the middle.
    cameraObject->transform().setEulerAngles({0, 90, 0});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    engine::SceneObject* gunParent = engine::createObject("GunParent", cameraObject);
    engine::SceneObject* crosshair = engine::createObject("CenterPoint");

    engine::SceneObject* panelObject = engine::createObject("Panel");
    engine::RectTransform::ensure(*panelObject);
    auto* panel = panelObject->addComponent<UIIngameFps>();
    auto button = [&](const char* name) {
      engine::SceneObject* o = engine::createObject(name, panelObject);
      engine::RectTransform::ensure(*o);
      return o->addComponent<engine::Button>();
    };
    panel->btnShoot = button("BtnShoot");
    panel->btnScope = button("BtnScope");
    panel->btnBack = button("BtnBack");
    panel->btnSetting = button("BtnSetting");
    // The picture sits on the shoot button's own object, and ChangeBtnImage() swaps its sprite
    // between the two set below.
    panel->imageBtnShoot = panel->btnShoot->object().addComponent<engine::Image>();
    panel->shootSprite = &shootSprite_;
    panel->reloadSprite = &reloadSprite_;
    engine::SceneObject* counter = engine::createObject("Counter", panelObject);
    engine::RectTransform::ensure(*counter);
    panel->bulletNumberTxt = counter->addComponent<engine::Text>();

    auto* mode = engine::createObject("GameFPSManger")->addComponent<GameFPSManger>();
    mode->ingameFps = panel;
    mode->centerPoint = crosshair;
    mode->_camera = camera;
    mode->fpsGunTransform = gunParent;
    // Panel and manager refer to each other, so one link can be set only after both exist. Both
    // are in place before the manager's first frame.
    panel->gameFPSManger = mode;
  }

  GameFPSManger* manager() { return engine::findObjectOfType<GameFPSManger>(); }
  UIIngameFps* panel() { return engine::findObjectOfType<UIIngameFps>(); }
  // Needs a manager in the scene, and gives null when the mode found no game data.
  Gun3D* gun() { return manager()->gun(); }
  engine::Animator& animator() { return *gun()->_playerShot; }
  std::string Counter() { return panel()->bulletNumberTxt->text(); }
  int Shots() { return engine::AudioService::current().playCount(kShot); }
  // A tap on the panel's shoot button, then one frame.
  void Press() {
    panel()->btnShoot->press();
    Step();
  }

  // The panel keeps the addresses of these sprites, so they belong to the fixture and not to
  // BuildScene(), whose locals are gone before the first picture is shown.
  engine::Sprite shootSprite_{"shoot", 1, 1, {}}, reloadSprite_{"reload", 1, 1, {}};
  TestGun gun_;
};

TEST_F(Mode2Test, TheChosenGunIsMadeUnderTheGunParentWithItsRecord) {
  // It is set before Start() because the manager picks the gun as the scene starts.
  HelperManager::DataPlayer().currentGunMode_2 = 7;  // outside the one-gun catalogue
  Start({TypeGun3D::Normal, 12, 0.4f});
  ASSERT_NE(gun(), nullptr) << "a saved choice outside the catalogue is kept inside it";
  EXPECT_EQ(gun()->object().parent()->name(), "GunParent");
  EXPECT_EQ(gun()->transform().localPosition(), (engine::Vec3{0.1f, -0.2f, 0.5f}))
      << "the template's placement";
  EXPECT_EQ(gun()->_clip, app().assets().findClip(kShot));
  EXPECT_FLOAT_EQ(gun()->timeData, 0.4f);
  EXPECT_EQ(manager()->saveBulletNumber, 12);
  EXPECT_EQ(Counter(), "12");
  EXPECT_TRUE(gun()->_isShoot && gun()->_isReload);
  EXPECT_FALSE(gun()->_isScope);
}

TEST_F(Mode2Test, EachPressCostsABulletAndTheLastOneRefillsAtOnceWithoutAReload) {
  Start({TypeGun3D::Normal, 30, 0.25f});
  // Press i leaves 30 - i bullets, so the 29th leaves 1 and the loop stops just before the press
  // that refills. Waiting 0.3 s against a lock of 0.25 s makes every one of these presses fire.
  for (int i = 1; i <= 29; ++i) {
    Press();
    ASSERT_EQ(Counter(), std::to_string(30 - i));
    Advance(0.3);  // the lock is over before the next press
  }
  EXPECT_EQ(Shots(), 29);
  // The loop takes 29 x 0.3 = 8.7 s and one frame per press, so even the oldest shot is still
  // within its 10 s.
  EXPECT_EQ(engine::findObjectsOfType<BulletShoot>().size(), 29u) << "one shot object per shot, for 10 s";
  EXPECT_EQ(log().count("check camrotate: (0.00, 90.00, 0.00)"), 29);

  // The count goes from 1 to 0 and is set back to 30 inside the press, so neither the empty count
  // nor the reload picture is left to be seen afterwards.
  Press();  // the 30th
  EXPECT_EQ(Shots(), 30) << "it fires";
  EXPECT_EQ(Counter(), "30") << "the counter refills in the same press";
  EXPECT_EQ(manager()->bulletNumber, 30);
  EXPECT_FALSE(manager()->_outOfBullets);
  EXPECT_EQ(panel()->imageBtnShoot->sprite(), &shootSprite_);
  EXPECT_TRUE(animator().getBool("Shoot"));
  EXPECT_FALSE(animator().getBool("Reload")) << "the reload is refused: the shot's lock is running";
  // Two seconds are longer than the lock and the shot animation together, so a reload that was
  // merely postponed would have shown by now.
  Advance(2);
  EXPECT_NE(animator().currentState(), "Reload");
  EXPECT_TRUE(gun()->_isShoot) << "ready again once the shot's lock ends";
}

TEST_F(Mode2Test, APressDuringTheLockCostsABulletButFiresNothing) {
  Start({TypeGun3D::Normal, 30, 0.5f});
  Press();
  EXPECT_EQ(animator().currentState(), "Shoot");
  Advance(0.2);
  // At 0.2 s the gun is still locked until 0.5 s. The manager takes the bullet, 29 to 28, before
  // the gun's refusal matters, so the count and the number of shots part here.
  Press();
  EXPECT_EQ(Counter(), "28");
  EXPECT_EQ(Shots(), 1);
  EXPECT_FALSE(gun()->_isShoot);
  // This is 0.55 s after the shot. Had the refused press started the lock anew at 0.2 s, it would
  // last until 0.7 s and the next check would fail.
  Advance(0.35);  // 0.5 s after the shot
  EXPECT_TRUE(gun()->_isShoot);
  EXPECT_TRUE(gun()->_isReload);
  EXPECT_FALSE(animator().getBool("Shoot"));
  EXPECT_EQ(animator().currentState(), "Idle");

  // With one bullet left and the gun still locked, the last press refills without firing.
  manager()->bulletNumber = 2;
  // This press fires and takes the count from 2 to 1. The one 0.1 s later meets the lock, takes it
  // from 1 to 0 and refills it, so the shots stop at 2.
  Press();
  Advance(0.1);
  Press();
  EXPECT_EQ(Shots(), 2);
  EXPECT_EQ(Counter(), "30");
}

TEST_F(Mode2Test, AReloadWhenReadyRefillsLocksForItsDelayAndPlaysTheReload) {
  Start({TypeGun3D::Normal, 30, 0.25f});
  // Called directly, since the panel has no reload button of its own.
  manager()->OnReload();  // at full: the count stays, the gun still reloads
  EXPECT_EQ(manager()->bulletNumber, 30);
  EXPECT_TRUE(animator().getBool("Reload"));
  Step();
  EXPECT_EQ(animator().currentState(), "Reload");
  // The manager counts a press even while the gun reloads: 30 becomes 29 with no shot.
  Press();
  EXPECT_EQ(Counter(), "29");
  EXPECT_EQ(Shots(), 0) << "locked for the reload";
  // The lock lasts 1.5 s, longer than the 1.2 s reload state. With the two frames already stepped,
  // this stops just short of its end.
  Advance(1.4);
  EXPECT_FALSE(gun()->_isShoot);
  Advance(0.1);  // 1.5 s
  EXPECT_TRUE(gun()->_isShoot);
  EXPECT_FALSE(animator().getBool("Reload"));
  // The parameter is cleared when the lock ends; the animator gets one more frame to act on it.
  Step();
  EXPECT_EQ(animator().currentState(), "Idle");

  manager()->bulletNumber = 4;
  // The press fires, shows 3 and starts the lock. The reload then sets the manager's count to 30,
  // but the text changes only on the next press.
  Press();
  manager()->OnReload();  // during the shot's lock: the count refills, the gun refuses
  EXPECT_EQ(manager()->bulletNumber, 30);
  EXPECT_FALSE(animator().getBool("Reload"));
  EXPECT_EQ(Counter(), "3") << "OnReload does not refresh the counter";
}

TEST_F(Mode2Test, TheScopeTogglesWithTheCrosshairAndLocksWithoutLengtheningAShotsLock) {
  Start({TypeGun3D::Normal, 30, 0.5f});
  engine::SceneObject* crosshair = manager()->centerPoint.get();
  Press();
  Advance(0.3);
  // Two locks now overlap: the shot's ends at 0.5 s, the toggle's at 0.3 + 0.5 = 0.8 s. The checks
  // at about 0.52 s and 0.82 s show that the earlier end already makes the gun ready.
  manager()->OnScope();  // during the shot's lock
  EXPECT_TRUE(gun()->_isScope);
  EXPECT_TRUE(animator().getBool("Scope"));
  EXPECT_FALSE(crosshair->activeSelf());
  Advance(0.22);
  EXPECT_TRUE(gun()->_isShoot) << "the shot's own routine ends its lock 0.5 s after the shot";
  Advance(0.3);
  EXPECT_TRUE(gun()->_isShoot) << "and the toggle's routine sets it ready again at 0.8 s";

  Press();  // a plain gun keeps its shot animation while scoped
  EXPECT_TRUE(animator().getBool("Shoot"));
  // Waiting out the 0.5 s lock of this shot makes the toggle below the only cause of the lock that
  // is checked last.
  Advance(0.6);
  manager()->OnScope();
  EXPECT_FALSE(gun()->_isScope);
  EXPECT_FALSE(animator().getBool("Scope"));
  EXPECT_TRUE(crosshair->activeSelf());
  EXPECT_FALSE(gun()->_isShoot) << "every toggle locks, ready or not";
}

TEST_F(Mode2Test, AScopedGunFiresWithoutItsShotAnimationWhileScoped) {
  Start({TypeGun3D::Scope, 5, 0.25f});
  manager()->OnScope();
  // The toggle itself locks the gun for 0.25 s, so a press without this wait would cost a bullet
  // and fire nothing.
  Advance(0.3);
  Press();
  EXPECT_EQ(Shots(), 1) << "the shot and its sound";
  EXPECT_FALSE(animator().getBool("Shoot"));
  EXPECT_FALSE(manager()->centerPoint->activeSelf());
  Advance(0.3);
  manager()->OnScope();
  Advance(0.3);
  // Same gun and same press as before; only the scope differs, so the missing animation depends on
  // both the gun's type and its scoped state.
  Press();
  EXPECT_TRUE(animator().getBool("Shoot")) << "unscoped, the shot animates again";
}

TEST_F(Mode2Test, ThePanelWiresItsButtonsAndShowsTheCounterAndPictures) {
  Start();
  // A second listener would make one tap cost two bullets.
  EXPECT_EQ(panel()->btnShoot->onClick().listenerCount(), 1);
  panel()->btnScope->press();
  EXPECT_TRUE(gun()->_isScope);
  // Values below zero are shown as "0", so the counter never displays a negative number.
  for (auto [value, shown] : std::vector<std::pair<int, std::string>>{{-3, "0"}, {0, "0"}, {17, "17"}}) {
    panel()->OnChangeBulletNumberTxt(value);
    EXPECT_EQ(Counter(), shown) << value;
  }
  panel()->ChangeBtnImage(true);
  EXPECT_EQ(panel()->imageBtnShoot->sprite(), &reloadSprite_);
  panel()->ChangeBtnImage(false);
  EXPECT_EQ(panel()->imageBtnShoot->sprite(), &shootSprite_);
}

TEST_F(Mode2Test, BackAwaitsThePortraitTurnThenLoadsGameShootingAndTheGunIsLeftAlone) {
  Start({TypeGun3D::Normal, 30, 1});
  auto& screen = engine::ScreenService::current();
  // From landscape the way back has a real turn to wait for, and the three-frame delay makes that
  // wait visible.
  screen.turnDevice(ScreenOrientation::LandscapeLeft);
  screen.setOrientationDelayFrames(3);
  Press();  // a shot whose lock is still running when the scene goes
  // A Ref can be asked whether its object still lives; a plain pointer could not be used once the
  // scene has gone.
  engine::Ref<Gun3D> leaving(gun());
  panel()->btnBack->press();
  // The turn is asked for inside the press, before any frame has run.
  EXPECT_EQ(screen.pendingOrientation(), ScreenOrientation::Portrait);
  Step(2);
  EXPECT_EQ(engine::activeSceneName(), kScene) << "waiting for the turn";
  Step(2);
  EXPECT_EQ(engine::activeSceneName(), "GameShooting");
  EXPECT_FALSE(leaving.alive());
  // Two seconds pass the 1 s lock. A routine that outlived the gun would wake in this span, and
  // the log is checked for errors after it.
  Advance(2);  // the lock routine went with the gun
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);

  // Already portrait: the load is asked for in the same frame.
  app().scenes().loadScene(kScene);
  // Start() is not called again, because the game data object outlives the scene change and a
  // second one is not needed.
  Step(2);
  panel()->OnBack();
  Step();
  EXPECT_EQ(engine::activeSceneName(), "GameShooting");
}

TEST_F(Mode2Test, WithoutTheGameDataTheModeWarnsAndStaysQuiet) {
  // The scene is loaded without Start(), so no DataGameManager exists.
  app().scenes().loadScene(kScene);
  Step(2);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning,
                             "GameFPSManger: no DataGameManager in the game, so no gun to load"));
  EXPECT_EQ(manager()->gun(), nullptr);
  // With no gun, a press, the scope and a reload must all pass without touching one, and the
  // counter stays at 0.
  Press();
  manager()->OnScope();
  manager()->OnReload();
  EXPECT_EQ(Counter(), "0");
}

TEST_F(Mode2Test, ARotatingParticleDriftsToTheRightOfItsForward) {
  engine::SceneObject* spent = engine::createObject("Case");
  spent->transform().setEulerAngles({0, 90, 0});  // forward is +x
  spent->addComponent<RotateParticle>()->speed = 2;
  // At speed 2, half a second moves it one unit, which is the -1 expected on z.
  Advance(0.5);
  engine::Vec3 p = spent->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(p.z, -1, 1e-2) << "+x turned 90 degrees about the vertical is -z";
}

}  // namespace
}  // namespace gunsim
