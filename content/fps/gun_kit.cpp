// Making a gun's meshes, materials and objects.
#include "content/fps/gun_kit.h"

#include "content/fps/gun_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace gunsim::fps {
namespace {

using engine::Color;
using engine::Vec3;

// Makes a gun in two stages: MakeGunKit prepares the meshes, materials and controller from a spec,
// then the builders create scene objects that point at those shared resources. BuildGunModel
// depends on the kit's meshes being in the same order as the spec's parts, and on its materials
// covering the tones the parts use. The object names it gives are the ones the controller's clips
// look up, so renaming a group means changing gun_paths too.
constexpr int kCylinderSides = 14;
const Color kDark = Color::rgba8(0x2E, 0x33, 0x3B);
const Color kMid = Color::rgba8(0x58, 0x5F, 0x6A);
const Color kLight = Color::rgba8(0x84, 0x8B, 0x95);
const Color kBrass = Color::rgba8(0xC9, 0xA2, 0x4A);
const Color kFlashCore = Color::rgba8(0xFF, 0xF6, 0xD8);
const Color kFlashRay = Color::rgba8(0xF5, 0xB3, 0x35);
const Color kSmoke{0.78f, 0.78f, 0.8f, 0.55f};

// A box uses all of size; a cylinder reads only x and z, and a prism takes its outline plus x. A
// shape outside the three yields null.
std::shared_ptr<const engine::Mesh> MeshOf(const PartSpec& part) {
  switch (part.shape) {
    case Shape::Box:
      return std::make_shared<engine::Mesh>(engine::Mesh::box(part.size));
    case Shape::Cylinder:
      return std::make_shared<engine::Mesh>(engine::Mesh::cylinder(part.size.x, part.size.z, kCylinderSides));
    case Shape::Prism:
      return std::make_shared<engine::Mesh>(engine::Mesh::prism(part.outline, part.size.x));
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const GunKit> MakeGunKit(const GunModelSpec& spec) {
  // These three meshes do not depend on the spec, so they are built on the first call and shared
  // by all kits; the flash gets its gun-specific size from its object's scale.
  static const auto core = std::make_shared<const engine::Mesh>(engine::Mesh::cylinder(0.03f, 0.01f, 10));
  static const auto ray = std::make_shared<const engine::Mesh>(engine::Mesh::box({0.012f, 0.16f, 0.006f}));
  static const auto spent = std::make_shared<const engine::Mesh>(engine::Mesh::cylinder(0.005f, 0.022f, 8));
  auto kit = std::make_shared<GunKit>();
  kit->spec = spec;
  auto material = [&](const char* tone, Color c) {
    return std::make_shared<engine::Material>(spec.templateName + tone, c);
  };
  kit->materials = {{Tone::Dark, material("/Dark", kDark)},
                    {Tone::Mid, material("/Mid", kMid)},
                    {Tone::Light, material("/Light", kLight)},
                    {Tone::Accent, material("/Accent", spec.accent)},
                    {Tone::Brass, material("/Brass", kBrass)}};
  // Exactly one entry is pushed per part, even a null one, because BuildGunModel pairs meshes[i]
  // with parts[i].
  for (const PartSpec& part : spec.parts) kit->meshes.push_back(MeshOf(part));
  kit->controller = BuildGunController(spec);
  kit->flashCore = material("/FlashCore", kFlashCore);
  kit->flashRay = material("/FlashRay", kFlashRay);
  kit->flashCoreMesh = core;
  kit->flashRayMesh = ray;
  kit->caseMesh = spent;
  return kit;
}

// The renderer is given the kit's own mesh and material pointers, so a change to a kit material
// reaches the copies that use it.
engine::SceneObject* MeshObject(const std::string& name, engine::SceneObject* parent,
                                std::shared_ptr<const engine::Mesh> mesh,
                                std::shared_ptr<engine::Material> material, Vec3 position, Vec3 euler) {
  engine::SceneObject* object = engine::createObject(name, parent);
  object->transform().setLocalPosition(position);
  object->transform().setLocalEulerAngles(euler);
  auto* renderer = object->addComponent<engine::MeshRenderer>();
  renderer->setMesh(std::move(mesh));
  renderer->setSharedMaterial(std::move(material));
  return object;
}

engine::SceneObject* BuildMuzzleFlash(const GunKit& kit, engine::SceneObject* parent) {
  engine::SceneObject* flash = engine::createObject("Flash", parent);
  flash->transform().setLocalScale(Vec3::one() * kit.spec.flashSize);
  MeshObject("Core", flash, kit.flashCoreMesh, kit.flashCore, {0, 0, 0.01f});
  // The rays stand at 15, 75 and 135 degrees. Each box is centred on the origin and reaches out
  // both ways, so three of them make a six-pointed star.
  for (int i = 0; i < 3; ++i)
    MeshObject("Ray" + std::to_string(i), flash, kit.flashRayMesh, kit.flashRay, {0, 0, 0.015f},
               {0, 0, 60.f * float(i) + 15});
  // Stays dark until a shot clip switches it on at time 0 and off again after kFlashSeconds.
  flash->setActive(false);
  return flash;
}

engine::SceneObject* BuildGunModel(const GunKit& kit, engine::SceneObject* parent) {
  const GunModelSpec& gun = kit.spec;
  engine::SceneObject* model = engine::createObject(gun_paths::kModel, parent);
  engine::SceneObject* magazine = engine::createObject("Magazine", model);
  // Magazine parts are placed relative to this pivot: with a pivot at y -0.04, a part at y -0.05
  // sits at -0.09 in the model. Action parts keep model coordinates, since that group stays at the
  // origin.
  magazine->transform().setLocalPosition(gun.magazinePivot);
  engine::SceneObject* action = engine::createObject("Action", model);
  for (size_t i = 0; i < gun.parts.size(); ++i) {
    const PartSpec& part = gun.parts[i];
    engine::SceneObject* group = part.group == Group::Magazine ? magazine
                                 : part.group == Group::Action ? action
                                                               : model;
    // at() throws for a tone the kit has no material for, so a new Tone needs an entry in
    // MakeGunKit.
    MeshObject(part.name, group, kit.meshes[i], kit.materials.at(part.tone), part.position, part.euler);
  }
  BuildMuzzleFlash(kit, model)->transform().setLocalPosition(gun.muzzle);
  return model;
}

engine::ParticleSystem* ShotPuff(engine::SceneObject* parent, const char* name, int count, float lifetime,
                                 float speed, float size, Color color, float cone, float gravity) {
  auto* system = engine::createObject(name, parent)->addComponent<engine::ParticleSystem>();
  // World space leaves released particles behind when the gun moves or kicks.
  system->setSimulationSpace(engine::ParticleSimulationSpace::World);
  system->setLooping(false);
  system->setDuration(0.1);
  system->setRateOverTime(0);
  // The whole puff leaves at time 0, as the steady rate is zero. The particle limit equals the
  // burst count, and particles outlive the 0.1 second duration by their own lifetime.
  system->setBursts({{0, count}});
  system->setStartLifetime(lifetime);
  system->setStartSpeed(speed);
  system->setStartSize(size);
  system->setStartColor(color);
  system->setConeAngle(cone);
  system->setGravityModifier(gravity);
  system->setMaxParticles(count);
  return system;
}

// Only particle size follows flashSize: at 1.5 smoke is 0.045 and sparks 0.015. Slightly negative
// gravity lets the smoke drift up, while the sparks fall and are gone in 0.12 seconds.
void ShotSmokeAndSparks(const GunKit& kit, engine::SceneObject* parent) {
  const float size = kit.spec.flashSize;
  ShotPuff(parent, "Smoke", 10, 0.7f, 0.22f, 0.03f * size, kSmoke, 28, -0.03f);
  ShotPuff(parent, "Sparks", 8, 0.12f, 2.2f, 0.01f * size, kFlashRay, 16, 0.5f);
}

}  // namespace gunsim::fps
