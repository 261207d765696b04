// The weapon-model sample: its templates and its scene.
#include "content/sample/weapon_sample_scene.h"

#include <memory>

#include "content/fps/fps_sprites.h"
#include "content/fps/gun_kit.h"
#include "content/look.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/weapon_sample/bullet_cartridge.h"
#include "game/weapon_sample/cartridge_spawn_point.h"
#include "game/weapon_sample/demo.h"
#include "game/weapon_sample/rotate.h"
#include "game/weapon_sample/shoot_spawn_point.h"
#include "game/weapon_sample/spot_light.h"
#include "game/weapon_sample/spot_light_spawn_point.h"
#include "game/weapon_sample/wake_up_rigidbody.h"
#include "game/weapon_sample/weapon_ctrl.h"

namespace gunsim::sample {
namespace {

using engine::Color;
using engine::Vec3;

// Shows the first mode-2 gun on a plinth with controls to fire, reload and light it. Registration
// stores three templates (shot, cartridge, lamp) and the scene. BuildScene makes the weapon first,
// because the camera's Rotate and the demo controls are then given pointers into it. The weapon
// refers to its three templates by name, and the spawn points are its children, so they follow
// when it turns.
constexpr int kReloadAmount = 30;
constexpr float kShotSeconds = 0.6f;  // how long the muzzle flash and smoke stay
// The sample's cartridges are pushed hard enough to be seen leaving; the component's defaults are
// for a model of a much smaller scale.
constexpr float kExpulsion = 0.9f;
constexpr float kMinToss = 0.6f, kMaxToss = 1.1f;
const Color kLightBeam{1.f, 0.93f, 0.6f, 0.22f};
const Color kLamp = Color::rgba8(0xFF, 0xF1, 0xB8);

// Made on first use and kept for the run, so the weapon, the shots and the cartridges share one
// kit. Reordering Mode2GunModels() would change the gun shown here.
const fps::GunKit& SampleGun() {
  static const std::shared_ptr<const fps::GunKit> kit = fps::MakeGunKit(fps::Mode2GunModels().front());
  return *kit;
}

std::shared_ptr<engine::Material> Paint(const char* name, Color color) {
  return std::make_shared<engine::Material>(name, color);
}

engine::SceneObject* BuildShot(engine::Application&) {
  engine::SceneObject* shot = engine::createObject("SampleShot");
  engine::SceneObject* flash = fps::BuildMuzzleFlash(SampleGun(), shot);
  // This flash belongs to a shot object without an animator, so no clip switches it on; it has to
  // be active from the start.
  flash->setActive(true);
  fps::ShotSmokeAndSparks(SampleGun(), shot);
  shot->addComponent<BulletCartridge>()->DespawnTime = kShotSeconds;
  return shot;
}

engine::SceneObject* BuildCartridge(engine::Application&) {
  const fps::GunKit& gun = SampleGun();
  engine::SceneObject* cartridge = engine::createObject("Cartridge");
  fps::MeshObject("Case", cartridge, gun.caseMesh, gun.materials.at(fps::Tone::Brass), {}, {0, 90, 0});
  // The body is on the root and the mesh is a child, so the case keeps its quarter turn while
  // physics moves the root.
  cartridge->addComponent<engine::Rigidbody>();
  cartridge->addComponent<BulletCartridge>();
  cartridge->addComponent<WakeUpRigidbody>();
  return cartridge;
}

// A lamp with a pale beam along its forward.
engine::SceneObject* BuildSpotLight(engine::Application&) {
  engine::SceneObject* light = engine::createObject("SpotLight");
  light->addComponent<SpotLight>();
  fps::MeshObject("Lamp", light, std::make_shared<engine::Mesh>(engine::Mesh::cylinder(0.018f, 0.012f, 10)),
                  Paint("Sample/Lamp", kLamp), {0, 0, 0.005f});
  // The outline widens from 0.024 at the lamp to 0.32 at 1.4 m. Its start is moved 0.012 forward,
  // to the front of the lamp.
  fps::MeshObject("Beam", light,
                  std::make_shared<engine::Mesh>(
                      engine::Mesh::prism({{-0.012f, 0}, {0.012f, 0}, {0.16f, 1.4f}, {-0.16f, 1.4f}}, 0.05f)),
                  Paint("Sample/Beam", kLightBeam), {0, 0, 0.012f});
  return light;
}

engine::SceneObject* BuildWeapon() {
  const fps::GunKit& gun = SampleGun();
  engine::SceneObject* weapon = engine::createObject("Reaper");
  weapon->transform().setEulerAngles({0, -90, 0});  // side on to the camera, muzzle to the left
  fps::BuildGunModel(gun, weapon);
  // Local positions in the gun's space: the spec's points can be used as they are, and the
  // weapon's turn of -90 degrees is applied through the parent.
  engine::SceneObject* muzzle = engine::createObject("ShootSpawnPoint", weapon);
  muzzle->transform().setLocalPosition(gun.spec.muzzle);
  muzzle->addComponent<ShootSpawnPoint>();
  engine::SceneObject* ejector = engine::createObject("CartridgeSpawnPoint", weapon);
  ejector->transform().setLocalPosition(gun.spec.ejectionPort);
  auto* cartridges = ejector->addComponent<CartridgeSpawnPoint>();
  cartridges->ExpulsionForce = kExpulsion;
  cartridges->MinRandomForce = kMinToss;
  cartridges->MaxRandomForce = kMaxToss;
  engine::SceneObject* holder = engine::createObject("SpotLightSpawnPoint", weapon);
  // Under the front end of the handguard, which reaches z 0.29 + 0.11 = 0.4 on this gun.
  holder->transform().setLocalPosition({0, 0.0f, 0.4f});
  holder->addComponent<SpotLightSpawnPoint>();

  auto* control = weapon->addComponent<WeaponCtrl>();
  // These names have to be the ones RegisterWeaponSampleScene() registers.
  control->CartridgesPrefab = kCartridgeTemplate;
  control->ShootPrefab = kShotTemplate;
  control->SpotLightPrefab = kSpotLightTemplate;
  control->ReloadAmount = kReloadAmount;
  return weapon;
}

void BuildScene(engine::Application& app) {
  engine::SceneObject* weapon = BuildWeapon();
  engine::SceneObject* stand = engine::createObject("Stand");
  fps::MeshObject("Plinth", stand, std::make_shared<engine::Mesh>(engine::Mesh::box({1.4f, 0.06f, 0.6f})),
                  Paint("Sample/Plinth", look::kNavy), {0, -0.2f, 0});

  engine::SceneObject* cameraObject = engine::createObject("Main Camera");
  cameraObject->setTag(engine::kMainCameraTag);
  cameraObject->transform().setPosition({0.3f, 0.55f, -2.9f});
  // Has to come after setPosition(), since the direction is worked out from where the camera
  // stands.
  cameraObject->transform().lookAt({-0.12f, 0.3f, 0});
  auto* camera = cameraObject->addComponent<engine::Camera>();
  camera->setFieldOfView(50);
  camera->setNearClipPlane(0.05f);
  camera->setBackgroundColor(look::kNight);
  cameraObject->addComponent<Rotate>()->Target = weapon;

  auto* controls = engine::createObject("Demo")->addComponent<demo>();
  // Finds the component BuildWeapon() added to the root.
  controls->Reaper = weapon->getComponent<WeaponCtrl>();
  controls->EnableFocusImg = app.assets().findSprite(fps::sprites::kSampleFocusOff);
  controls->DisableFocusImg = app.assets().findSprite(fps::sprites::kSampleFocusOn);
  controls->ShootImg = app.assets().findSprite(fps::sprites::kSampleShoot);
  controls->ReloadImg = app.assets().findSprite(fps::sprites::kSampleReload);
}

}  // namespace

void RegisterWeaponSampleScene(engine::Application& app) {
  // The templates are only stored here; SampleGun() makes its kit when a builder first needs it.
  app.assets().registerTemplate(kShotTemplate, BuildShot);
  app.assets().registerTemplate(kCartridgeTemplate, BuildCartridge);
  app.assets().registerTemplate(kSpotLightTemplate, BuildSpotLight);
  app.scenes().registerScene(kWeaponSampleScene, BuildScene);
}

}  // namespace gunsim::sample
