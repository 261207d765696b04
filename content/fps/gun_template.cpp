// Building a mode-2 gun and its shot object from the gun's kit.
#include "content/fps/gun_template.h"

#include <memory>

#include "content/fps/gun_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "game/mode1/bullet_shoot.h"
#include "game/mode2/gun_3d.h"
#include "game/mode2/rotate_particle.h"

namespace gunsim::fps {
namespace {

// Turns each gun's kit into two templates, the gun itself and the object for one shot.
// Registration makes a kit per gun and stores two builders that share it; each builder creates a
// fresh object tree when it is called. The gun knows its shot only by template name, so both sides
// take that name from ShotTemplateName().
constexpr float kCaseDrift = 1.2f;  // metres a second to the right
constexpr float kCaseToss = 0.9f;   // metres a second upwards, then gravity

engine::SceneObject* BuildGun(const GunKit& kit) {
  const GunModelSpec& gun = kit.spec;
  engine::SceneObject* root = engine::createObject(gun.templateName);
  root->transform().setLocalPosition(gun.hip.position);
  root->transform().setLocalEulerAngles(gun.hip.euler);
  BuildGunModel(kit, root);
  auto* animator = root->addComponent<engine::Animator>();
  animator->setController(kit.controller);
  auto* gun3d = root->addComponent<Gun3D>();
  gun3d->typeGun = gun.type;
  gun3d->_playerShot = animator;
  gun3d->bulletPrefab = ShotTemplateName(gun.templateName);
  return root;
}

engine::SceneObject* BuildShot(const GunKit& kit) {
  const GunModelSpec& gun = kit.spec;
  engine::SceneObject* root = engine::createObject(ShotTemplateName(gun.templateName));
  // The root is at the muzzle, so the case below is placed relative to it. For the first gun that
  // is {0.035, 0.05, 0.03} - {0, 0.04, 0.6} = {0.035, 0.01, -0.57}.
  root->transform().setLocalPosition(gun.muzzle);
  auto* bullet = root->addComponent<BulletShoot>();
  bullet->audioSource = root->addComponent<engine::AudioSource>();
  ShotSmokeAndSparks(kit, root);
  // The spent case leaves the ejection port to the right, in an arc.
  engine::SceneObject* spent =
      MeshObject("Case", root, kit.caseMesh, kit.materials.at(Tone::Brass), gun.ejectionPort - gun.muzzle);
  spent->addComponent<RotateParticle>()->speed = kCaseDrift;
  spent->addComponent<engine::Rigidbody>()->setVelocity({0, kCaseToss, 0});
  return root;
}

}  // namespace

std::string ShotTemplateName(const std::string& gunTemplate) { return gunTemplate + "/Shot"; }

void RegisterGunTemplates(engine::Assets& assets) {
  for (const GunModelSpec& spec : Mode2GunModels()) {
    // Both builders hold the kit by shared pointer, so it outlives this loop and isn't made again
    // for each spawned gun or shot.
    std::shared_ptr<const GunKit> kit = MakeGunKit(spec);
    assets.registerTemplate(spec.templateName, [kit](engine::Application&) { return BuildGun(*kit); });
    assets.registerTemplate(ShotTemplateName(spec.templateName),
                            [kit](engine::Application&) { return BuildShot(*kit); });
  }
}

}  // namespace gunsim::fps
