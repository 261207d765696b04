// The target range's camera, range, target and hand.
#include "content/scenes/fps_target_world.h"

#include <cmath>

#include "content/scenes/fps_target_geometry.h"
#include "content/templates/fps_target_sprites.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/hand_controller.h"
#include "game/mode3/target_distance_scale.h"

namespace gunsim {
namespace {

namespace geometry = fps_target_geometry;
using engine::Vec3;

// Sprites draw by these orders first, then far to near.
constexpr int kRangeOrder = -10;
// The sorting order outranks depth, so holes stay on top of the board at whatever distance the
// level puts the target, and the sight stays on top of the gun.
constexpr int kTargetOrder = 0;
constexpr int kHoleOrder = 1;
constexpr int kGunOrder = 10;
constexpr int kSightOrder = 11;
// The guns are drawn pointing up and to the left at this angle above the horizontal.
constexpr float kBarrelDegrees = 22;

// The sprite is looked up by name at once, so its picture must be registered beforehand. The
// renderer is returned for callers that keep it, as the hand does with its gun picture.
engine::SpriteRenderer* SpriteOn(engine::SceneObject* object, const char* sprite, int order) {
  auto* renderer = object->addComponent<engine::SpriteRenderer>();
  renderer->setSprite(engine::app().assets().findSprite(sprite));
  renderer->setSortingOrder(order);
  return renderer;
}

// The tag is what lets Camera::main() find this camera for the canvases built later. With its
// centre at y = -1 and a half height of 5.4, the view runs from y = -6.4 to 4.4.
void BuildCamera() {
  engine::SceneObject* object = engine::createObject("Main Camera");
  object->setTag(engine::kMainCameraTag);
  object->transform().setPosition(geometry::kCameraPosition);
  auto* camera = object->addComponent<engine::Camera>();
  camera->setOrthographic(true);
  camera->setOrthographicSize(geometry::kOrthographicSize);
  camera->setBackgroundColor(engine::Color::rgba8(0x2F, 0x38, 0x2E));
}

void BuildRange() {
  engine::SceneObject* range = engine::createObject("Range");
  range->transform().setPosition(geometry::kRangePosition);
  SpriteOn(range, fps_target_sprites::kRange, kRangeOrder);
  // Centred on the range, the box spans x from -20 to 20 and y from -15 to 15, well past the
  // view's edges, so a muzzle pointed off the board still lies over a collider.
  range->addComponent<engine::BoxCollider2D>()->setSize(geometry::kBackstopSize);
}

// Starts at the position of level index 0. The box sits on the parent and the board and holes are
// its children, so scaling the target shrinks all three together and the rings keep matching the
// score. Seen from z = -27, the reference depth of -5 is 22 away; a target 44 away, at z = 17,
// would look half as big.
engine::SceneObject* BuildTarget() {
  engine::SceneObject* target = engine::createObject("Target");
  target->transform().setPosition(FPSTargetController::TargetPosition(0));
  target->addComponent<engine::BoxCollider2D>()->setSize(geometry::kBoardSize);
  auto* distance = target->addComponent<TargetDistanceScale>();
  distance->referenceZ = geometry::kReferenceZ;
  distance->eyeZ = geometry::kEyeZ;
  SpriteOn(engine::createObject("Board", target), fps_target_sprites::kTarget, kTargetOrder);
  // BuildHand finds this empty parent by its name, so the two strings have to stay the same.
  engine::createObject("Holes", target);
  return target;
}

void BuildSmoke(engine::SceneObject* muzzle) {
  engine::SceneObject* object = engine::createObject("Smoke", muzzle);
  const float radians = kBarrelDegrees * engine::kDegToRad;
  const Vec3 along{-std::cos(radians), std::sin(radians), 0};
  // Adding the direction to the object's own position makes the turn independent of where the
  // muzzle is. At 22 degrees the direction is about (-0.93, 0.37).
  object->transform().lookAt(object->transform().position() + along);
  auto* smoke = object->addComponent<engine::ParticleSystem>();
  smoke->setPlayOnAwake(false);
  smoke->setLooping(false);
  smoke->setDuration(0.1);
  // With no steady rate and no looping, each play gives just the burst of 9 at time 0. The cap of
  // 60 leaves room for six overlapping puffs, 54 particles.
  smoke->setRateOverTime(0);
  smoke->setBursts({{0, 9}});
  smoke->setStartLifetime(0.55f);
  smoke->setStartSpeed(0.9f);
  smoke->setStartSize(0.16f);
  smoke->setConeAngle(28);
  smoke->setGravityModifier(-0.04f);
  smoke->setStartColor({0.86f, 0.86f, 0.84f, 0.55f});
  smoke->setMaxParticles(60);
  // The puff stays where it was fired while the hand moves on.
  smoke->setSimulationSpace(engine::ParticleSimulationSpace::World);
}

// Needs the finished target, whose collider and hole parent it hands to the controller.
HandController* BuildHand(engine::SceneObject* target) {
  engine::SceneObject* hand = engine::createObject("Hand");
  hand->transform().setPosition({0, 0, geometry::kHandZ});
  auto* controller = hand->addComponent<HandController>();
  controller->_audio = hand->addComponent<engine::AudioSource>();

  engine::SceneObject* gun = engine::createObject("Gun", hand);
  gun->transform().setLocalPosition(geometry::kGunPictureOffset);
  controller->_currentGun = SpriteOn(gun, geometry::kGunArt[0].handSprite, kGunOrder);

  engine::SceneObject* muzzle = engine::createObject("Muzzle", hand);
  // This is a world position, unlike the gun's local one. The hand stands at x = 0, y = 0, so x
  // and y come out the same either way, but the muzzle lies at world depth 0, not at the hand's
  // -8.
  muzzle->transform().setPosition(geometry::kMuzzleAtRest);
  controller->point = muzzle;
  BuildSmoke(muzzle);
  // Works only after BuildSmoke, which creates the child of this name.
  controller->smoke = muzzle->findChild("Smoke")->getComponent<engine::ParticleSystem>();
  SpriteOn(engine::createObject("Sight", muzzle), fps_target_sprites::kSight, kSightOrder);

  controller->boxCollider = target->getComponent<engine::BoxCollider2D>();
  controller->posBullet = target->findChild("Holes");
  controller->imagePrefab = kBulletHoleTemplate;
  // These limits are offsets from rest: the muzzle rests at x = 2.4, so -5.0 takes it to -2.6, one
  // unit past the board's left edge at -1.6.
  controller->minVector = geometry::kDragMin;
  controller->maxVector = geometry::kDragMax;
  controller->supportReal = geometry::kSwayAmplitude;
  controller->jerkeVector = geometry::kRecoilStep;
  controller->timeNoAction = geometry::kIdleSeconds;
  return controller;
}

}  // namespace

FpsTargetWorld BuildFpsTargetWorld(engine::Application&) {
  BuildCamera();
  BuildRange();
  FpsTargetWorld world;
  world.target = BuildTarget();
  world.hand = BuildHand(world.target);
  return world;
}

engine::SceneObject* BuildBulletHole(engine::Application&) {
  engine::SceneObject* hole = engine::createObject(kBulletHoleTemplate);
  SpriteOn(hole, fps_target_sprites::kHole, kHoleOrder);
  return hole;
}

}  // namespace gunsim
