// Each mode-1 gun's hierarchy and its feel: how far it kicks back and up.
#include "content/templates/gun_templates.h"

#include <string_view>

#include "content/templates/game_sounds.h"
#include "content/templates/game_sprites.h"
#include "content/templates/gun_art.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/mode1/bullet_shoot.h"
#include "game/mode1/gun_animation.h"
#include "game/mode1/shot_effect.h"

namespace gunsim {
namespace {

using game_sprites::GunPart;
using game_sprites::GunPicture;

// How each gun moves at a shot: the muzzle's climb in degrees and the kick back in the gun's own
// units (a picture's 100 pixels). Heavy guns kick further, long ones climb less.
struct Feel {
  std::string_view sprite;
  float climb;
  float kick;
};
constexpr Feel kFeels[] = {
    {"Viper9", 16, -0.8f},    {"KestrelP45", 19, -0.9f}, {"Ironclad6", 24, -1.0f},   {"HornetSMG", 7, -0.7f},
    {"MarauderAR", 8, -1.0f}, {"Thunder12", 14, -1.6f},  {"EmberCarbine", 9, -1.1f}, {"LongbowSR", 10, -1.6f},
    {"CycloneLMG", 5, -0.9f}, {"RaptorMk2", 7, -1.0f},
};
constexpr Feel kDefaultFeel{"", 10, -1.0f};

Feel FeelOf(const std::string& sprite) {
  for (const Feel& feel : kFeels)
    if (feel.sprite == sprite) return feel;
  return kDefaultFeel;
}

constexpr float kUnit = engine::SpriteRenderer::kPixelsPerUnit;

// A point of the body picture (pixels, y down) in units from the grip, y up.
engine::Vec3 FromGrip(const GunArt& art, engine::Vec2 point) {
  return {(point.x - art.grip.x) / kUnit, (art.grip.y - point.y) / kUnit, 0};
}

engine::SceneObject* Picture(engine::SceneObject* parent, const char* name, const std::string& sprite,
                             engine::Vec3 position, int order) {
  engine::SceneObject* object = engine::createObject(name, parent);
  object->transform().setLocalPosition(position);
  auto* renderer = object->addComponent<engine::SpriteRenderer>();
  renderer->setSprite(engine::app().assets().findSprite(sprite));
  renderer->setSortingOrder(order);
  return object;
}

engine::SceneObject* BuildGun(engine::Application& app, const GunArt& art) {
  engine::SceneObject* root = engine::createObject(art.sprite);
  engine::SceneObject* holder = engine::createObject("Gun", root);
  auto* gun = holder->addComponent<GunAnimation>();
  auto* click = holder->addComponent<engine::AudioSource>();
  // The gun's centre sits where the catalogue places the gun; the body turns about the grip, as in the
  // hand that holds it, and rests at local x 0 under the pivot.
  const engine::Vec3 centre = FromGrip(art, art.centre);
  engine::SceneObject* pivot = engine::createObject("Pivot", holder);
  pivot->transform().setLocalPosition({-centre.x, -centre.y, 0});
  engine::SceneObject* body = engine::createObject("Body", pivot);
  Picture(body, "Picture", GunPicture(art.sprite, GunPart::Body), FromGrip(art, art.body * 0.5f), 0)
      ->transform()
      .setLocalScale(engine::Vec3{1, 1, 1} * (1 / game_sprites::kBodyRaster));
  engine::SceneObject* muzzle = engine::createObject("Muzzle", body);
  muzzle->transform().setLocalPosition(FromGrip(art, art.muzzle));

  const Feel feel = FeelOf(art.sprite);
  gun->Gun = body;
  gun->bultetPos = muzzle;
  gun->bultet = ShotTemplateName(art.sprite);
  gun->_gunRotate = {0, 0, feel.climb};
  gun->_xPosition = feel.kick;
  gun->bulletIcon = app.assets().findSprite(GunPicture(art.sprite, GunPart::Bullet));
  gun->emptyClip = app.assets().findClip(game_sounds::kEmptyClick);
  gun->emptyAudio = click;
  return root;
}

engine::SceneObject* BuildShot(engine::Application&, const GunArt& art) {
  engine::SceneObject* root = engine::createObject("Bullet");
  auto* bullet = root->addComponent<BulletShoot>();
  bullet->audioSource = root->addComponent<engine::AudioSource>();
  auto* effect = root->addComponent<ShotEffect>();
  // The flash's picture has the muzzle 10 % in from its left edge; the case starts at the port.
  effect->flash =
      Picture(root, "Flash", GunPicture(art.sprite, GunPart::Flash), {art.flash.x * 0.4f / kUnit, 0, 0}, 2);
  effect->shell = Picture(root, "Shell", GunPicture(art.sprite, GunPart::Shell),
                          {(art.port.x - art.muzzle.x) / kUnit, (art.muzzle.y - art.port.y) / kUnit, 0}, 3);
  effect->shellVelocity = {-2.5f, 9};
  effect->shellGravity = -40;
  effect->shellSpin = -720;
  return root;
}

}  // namespace

std::string GunTemplateName(const std::string& gunSprite) { return "GunShooting/" + gunSprite; }

std::string ShotTemplateName(const std::string& gunSprite) { return GunTemplateName(gunSprite) + "/Bullet"; }

void RegisterGunTemplates(engine::Application& app) {
  for (const GunArt& art : LoadGunArt(app.assets())) {
    app.assets().registerTemplate(GunTemplateName(art.sprite),
                                  [art](engine::Application& a) { return BuildGun(a, art); });
    app.assets().registerTemplate(ShotTemplateName(art.sprite),
                                  [art](engine::Application& a) { return BuildShot(a, art); });
  }
}

}  // namespace gunsim
