// The weapon-model sample: spawn points found at creation, ammunition, the muzzle's time credit, the
// cartridge push, the spotlight switch, the small components and the immediate-mode controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/immediate_gui.h"
#include "game/weapon_sample/bullet_cartridge.h"
#include "game/weapon_sample/cartridge_spawn_point.h"
#include "game/weapon_sample/demo.h"
#include "game/weapon_sample/rotate.h"
#include "game/weapon_sample/shoot_spawn_point.h"
#include "game/weapon_sample/spot_light.h"
#include "game/weapon_sample/spot_light_spawn_point.h"
#include "game/weapon_sample/wake_up_rigidbody.h"
#include "game/weapon_sample/weapon_ctrl.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using gunsim::WeaponCtrl;

// Builds a small weapon in code. Shots and cartridges are made from templates and counted by name
// among the world's root objects.
class WeaponSampleTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    auto& assets = app().assets();
    assets.registerTemplate("Shot", [](engine::Application&) { return engine::createObject("Shot"); });
    assets.registerTemplate("Cartridge", [](engine::Application&) {
      SceneObject* cartridge = engine::createObject("Cartridge");
      // Without gravity the cartridge keeps the velocity its push gave it, so the test can compare
      // that velocity with the forces.
      cartridge->addComponent<engine::Rigidbody>()->setUseGravity(false);
      cartridge->addComponent<gunsim::BulletCartridge>();
      return cartridge;
    });
    assets.registerTemplate("Light", [](engine::Application&) {
      SceneObject* light = engine::createObject("Light");
      light->addComponent<gunsim::SpotLight>();
      return light;
    });
  }

  // A weapon at (1, 2, 3) turned 90 degrees about y, with the spawn points asked for.
  WeaponCtrl* MakeWeapon(bool cartridges = true, bool muzzle = true, bool light = true) {
    SceneObject* root = nullptr;
    {
      // The tree and the prefab names are put together inside one scope, though the names are set
      // after addComponent(). The weapon looks for its spawn points as it is created, so a point
      // left out is already warned about when this helper returns, before any frame.
      engine::ConstructionScope scope(world());
      root = engine::createObject("Weapon");
      root->transform().setPosition({1, 2, 3});
      root->transform().setEulerAngles({0, 90, 0});
      SceneObject* body = engine::createObject("Body", root);
      if (cartridges) engine::createObject("Ejector", body)->addComponent<gunsim::CartridgeSpawnPoint>();
      if (muzzle) {
        SceneObject* point = engine::createObject("Muzzle", body);
        // One unit along the body's forward. With the weapon at (1, 2, 3) and turned 90 degrees,
        // the muzzle lies at (2, 2, 3) in the world.
        point->transform().setLocalPosition({0, 0, 1});
        point->addComponent<gunsim::ShootSpawnPoint>();
      }
      if (light) engine::createObject("Holder", body)->addComponent<gunsim::SpotLightSpawnPoint>();
      auto* weapon = root->addComponent<WeaponCtrl>();
      weapon->CartridgesPrefab = "Cartridge";
      weapon->ShootPrefab = "Shot";
      weapon->SpotLightPrefab = "Light";
      // Reload() sets the ammunition to this number, and the controls show it after the slash.
      weapon->ReloadAmount = 30;
    }
    return root->getComponent<WeaponCtrl>();
  }
  // Looks at root objects only, and leaves out those already being destroyed, so a cartridge on
  // its way out is not counted.
  int Count(const char* name) {
    int n = 0;
    for (size_t i = 0; i < world().rootCount(); ++i)
      if (SceneObject* o = world().root(i); o->name() == name && !o->isDestroying()) ++n;
    return n;
  }
  // Finds the muzzle by its full path, so the names used in MakeWeapon() must stay as they are; it
  // cannot be used on a weapon made without one.
  gunsim::ShootSpawnPoint* Muzzle() {
    return engine::find("Weapon/Body/Muzzle")->getComponent<gunsim::ShootSpawnPoint>();
  }
};

TEST_F(WeaponSampleTest, AWeaponWithoutSpawnPointsWarnsAtCreationAndIgnoresFocus) {
  WeaponCtrl* weapon = MakeWeapon(false, false, false);
  for (const char* warning :
       {WeaponCtrl::kNoCartridgePoint, WeaponCtrl::kNoShootPoint, WeaponCtrl::kNoSpotLightPoint})
    EXPECT_TRUE(log().contains(engine::LogLevel::Warning, warning)) << warning;
  Step();
  EXPECT_FALSE(weapon->IsFocusEnabled());
  // With no light to switch on, the call changes nothing and the state still reads as off.
  weapon->EnableFocus();
  EXPECT_FALSE(weapon->IsFocusEnabled());
  weapon->Reload();
  // The bullet is taken by the weapon before the muzzle is involved: 30 becomes 29 although no
  // shot can appear.
  weapon->DoShoot();
  Step(90);
  EXPECT_EQ(weapon->CurrentAmunition(), 29) << "a bullet is spent even without a muzzle";
  EXPECT_EQ(Count("Shot"), 0);
}

TEST_F(WeaponSampleTest, TheSpotlightIsMadeUnderItsPointAndSwitches) {
  WeaponCtrl* weapon = MakeWeapon();
  EXPECT_FALSE(log().contains(engine::LogLevel::Warning, WeaponCtrl::kNoSpotLightPoint));
  Step();
  // The path is proof that the light was made under the holder and carries its template's name.
  SceneObject* light = engine::find("Weapon/Body/Holder/Light");
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->transform().localPosition(), Vec3{});
  EXPECT_NEAR(light->transform().eulerAngles().y, 90, 1e-3) << "no local turn: it follows the weapon";
  EXPECT_TRUE(weapon->IsFocusEnabled());
  // Switching only sets the light object active or inactive; the same object is used again, which
  // is why the pointer found above serves for both checks.
  weapon->DisableFocus();
  EXPECT_FALSE(weapon->IsFocusEnabled());
  EXPECT_FALSE(light->activeSelf());
  weapon->EnableFocus();
  EXPECT_TRUE(light->activeSelf());

  // A holder given no template makes nothing and reports the light as off.
  auto* holder = engine::createObject("Spare")->addComponent<gunsim::SpotLightSpawnPoint>();
  // No template has this name, so no light is made. Status() and SwitchOn() must both cope with
  // its absence.
  holder->Setup("No such light");
  EXPECT_FALSE(holder->Status());
  holder->SwitchOn();
  EXPECT_EQ(holder->spotLight(), nullptr);
}

TEST_F(WeaponSampleTest, AmmunitionStartsEmptyAndEachShotCostsOne) {
  WeaponCtrl* weapon = MakeWeapon();
  Step();
  EXPECT_EQ(weapon->CurrentAmunition(), 0);
  // The weapon starts with no ammunition, and a shot at zero leaves the count at zero instead of
  // taking it below.
  weapon->DoShoot();
  EXPECT_EQ(weapon->CurrentAmunition(), 0);
  EXPECT_FALSE(Muzzle()->shotRequested()) << "an empty weapon asks for no shot";
  weapon->Reload();
  EXPECT_EQ(weapon->CurrentAmunition(), 30);
  // No frame runs between the two calls. Each takes a bullet, 30 to 28, but the muzzle holds a
  // request as a single flag, so the second adds nothing to the first.
  weapon->DoShoot();
  weapon->DoShoot();
  EXPECT_EQ(weapon->CurrentAmunition(), 28) << "faster than the muzzle, each click still costs a bullet";
  Advance(1.5);
  EXPECT_EQ(Count("Shot"), 1) << "requests before a shot make one shot";
  EXPECT_EQ(Count("Cartridge"), 1);
}

TEST_F(WeaponSampleTest, TheMuzzleKeepsItsTimeCreditSoAPauseAllowsShotsOneAFrame) {
  WeaponCtrl* weapon = MakeWeapon();
  Step();
  weapon->Reload();
  // Credit grows with time even when no shot is asked for, and it is not capped at one delay.
  Advance(5);
  EXPECT_NEAR(Muzzle()->timeCredit(), 5, 0.05);
  // Each shot takes about one second from the credit: 5 s and five short frames, less five shots,
  // leave roughly 0.08 s. One request per frame is needed, since a request gives one shot.
  for (int i = 0; i < 5; ++i) {
    weapon->DoShoot();
    Step();
  }
  EXPECT_EQ(Count("Shot"), 5) << "the credit exceeds the delay at each of the five frames";
  weapon->DoShoot();
  Step();
  EXPECT_EQ(Count("Shot"), 5) << "about 0.08 s of credit is left";
  EXPECT_TRUE(Muzzle()->shotRequested());
  // DoShoot() is not called again: the request made above has waited, and fires when the credit
  // reaches the delay.
  Advance(1);
  EXPECT_EQ(Count("Shot"), 6);

  engine::Time::setTimeScale(0);
  // The request is accepted while time stands still, but the credit does not grow, so three
  // seconds of frames bring no shot.
  weapon->DoShoot();
  Advance(3);
  EXPECT_EQ(Count("Shot"), 6) << "the credit follows scaled time";
  // Set back so that the stopped clock does not outlast this test.
  engine::Time::setTimeScale(1);
}

TEST_F(WeaponSampleTest, AShotAppearsAtTheMuzzleAndPushesItsCartridgeOutInItsOwnAxes) {
  WeaponCtrl* weapon = MakeWeapon();
  auto* ejector = engine::find("Weapon/Body/Ejector")->getComponent<gunsim::CartridgeSpawnPoint>();
  // The push has a fixed part along the cartridge's own x and a random part, between the two
  // limits, along its y.
  ejector->ExpulsionForce = 2;
  ejector->MinRandomForce = 1;
  ejector->MaxRandomForce = 1.5f;
  Step();
  weapon->Reload();
  weapon->DoShoot();
  // A little over one second, so the muzzle has gathered enough credit for its first shot.
  Advance(1.1);
  SceneObject* shot = world().find("Shot");
  ASSERT_NE(shot, nullptr);
  Vec3 muzzle = shot->transform().position();
  EXPECT_NEAR(muzzle.x, 2, 1e-4) << "one unit along the weapon's forward, which points along +x";
  EXPECT_NEAR(muzzle.z, 3, 1e-4);
  SceneObject* cartridge = world().find("Cartridge");
  ASSERT_NE(cartridge, nullptr);
  // The turn is about y alone: the fixed 2 along x becomes -2 along the world's z, while the
  // random part stays on the world's y between 1 and 1.5.
  Vec3 v = cartridge->getComponent<engine::Rigidbody>()->velocity();
  EXPECT_NEAR(v.z, -2, 1e-4) << "the cartridge's own x is the world's -z once turned";
  EXPECT_GE(v.y, 1);
  EXPECT_LE(v.y, 1.5f);
  // The cartridge pointer must not be used after this wait.
  Advance(3.1);
  EXPECT_EQ(world().find("Cartridge"), nullptr) << "a cartridge removes itself after 3 s";
}

TEST_F(WeaponSampleTest, RotateOrbitsItsTargetAndWakeUpKeepsTheBodyAwake) {
  SceneObject* centre = engine::createObject("Centre");
  centre->transform().setPosition({0, 0, 5});
  auto* orbit = engine::createObject("Camera")->addComponent<gunsim::Rotate>();
  orbit->Target = centre;
  // Degrees per second, so one second makes a quarter turn. The offset from the target goes from
  // (0, 0, -5) to (-5, 0, 0), which puts the object at (-5, 0, 5).
  orbit->RotationFactor = 90;
  Advance(1);
  Vec3 p = orbit->transform().position();
  EXPECT_NEAR(p.x, -5, 1e-3) << "a quarter turn about the vertical axis";
  EXPECT_NEAR(p.z, 5, 1e-3);
  EXPECT_NEAR(orbit->transform().eulerAngles().y, 90, 0.1) << "the object turns with its orbit";
  centre->setActive(false);
  engine::destroy(centre);
  // The orbit keeps running for two frames after its target is destroyed; the reference then reads
  // as null instead of pointing at a dead object.
  Step(2);
  EXPECT_EQ(orbit->Target.get(), nullptr);

  SceneObject* cartridge = engine::createObject("Resting");
  auto* body = cartridge->addComponent<engine::Rigidbody>();
  cartridge->addComponent<gunsim::WakeUpRigidbody>();
  Step();
  // The body is put to sleep by hand after the first frame, so being awake after the next one is
  // the component's work.
  body->sleep();
  Step();
  EXPECT_FALSE(body->isSleeping());
}

TEST_F(WeaponSampleTest, TheControlsReloadShootSwitchTheLightAndShowTheCount) {
  WeaponCtrl* weapon = MakeWeapon();
  auto* controls = engine::createObject("Demo")->addComponent<gunsim::demo>();
  controls->Reaper = weapon;
  testing_support::UiDriver driver(app());
  const float screenHeight = 1920;
  // The control rectangles count y downwards from the top and the driver counts it upwards from
  // the bottom, hence the flip: a centre at y 100 is tapped at 1920 - 100 = 1820.
  auto tapAt = [&](engine::Rect r) { driver.TapAt({r.center().x, screenHeight - r.center().y}); };
  Step();
  Step();
  const auto& drawn = engine::ImmediateGui::current().drawList();
  ASSERT_FALSE(drawn.empty());
  // The count is the last thing drawn, so back() finds it; a control drawn after it would break
  // this check and the one below.
  EXPECT_EQ(drawn.back().text, "Current Amunition 0/30");

  tapAt(gunsim::demo::kShootButton);  // the reload button while empty
  EXPECT_EQ(weapon->CurrentAmunition(), 30);
  tapAt(gunsim::demo::kShootButton);
  EXPECT_EQ(weapon->CurrentAmunition(), 29);
  // The draw list shows the count as it was when drawn, so a frame must pass before the new number
  // can be read.
  Step();
  EXPECT_EQ(engine::ImmediateGui::current().drawList().back().text, "Current Amunition 29/30");

  ASSERT_TRUE(weapon->IsFocusEnabled());
  // The off and on buttons share one place, so a single tap could reach both if the second
  // appeared while the tap was still being handled.
  tapAt(gunsim::demo::kFocusButton);
  EXPECT_FALSE(weapon->IsFocusEnabled()) << "one tap, one switch: the swapped-in button is not clicked too";
  tapAt(gunsim::demo::kFocusButton);
  EXPECT_TRUE(weapon->IsFocusEnabled());
}

}  // namespace
