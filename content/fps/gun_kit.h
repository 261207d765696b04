// What every copy of one gun model shares, made once from its spec: the meshes of its parts, its
// materials (three gunmetal tones, the accent and brass) and its animator controller; and the
// builders that make the model's objects from it. The mode-2 gun templates and the weapon-model
// sample both build their guns this way.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/fps/gun_model_spec.h"
#include "engine/core/math.h"

namespace engine {
struct AnimatorController;
class Material;
class ParticleSystem;
class SceneObject;
struct Mesh;
}  // namespace engine

namespace gunsim::fps {

struct GunKit {
  GunModelSpec spec;
  std::map<Tone, std::shared_ptr<engine::Material>> materials;
  std::vector<std::shared_ptr<const engine::Mesh>> meshes;  // one per part, in part order
  std::shared_ptr<const engine::AnimatorController> controller;
  std::shared_ptr<engine::Material> flashCore, flashRay;
  std::shared_ptr<const engine::Mesh> flashCoreMesh, flashRayMesh, caseMesh;
};

std::shared_ptr<const GunKit> MakeGunKit(const GunModelSpec& spec);

// An object under `parent` drawing `mesh` with `material`, at a local position and turn.
engine::SceneObject* MeshObject(const std::string& name, engine::SceneObject* parent,
                                std::shared_ptr<const engine::Mesh> mesh,
                                std::shared_ptr<engine::Material> material, engine::Vec3 position,
                                engine::Vec3 euler = {});
// The model under `parent`: "Model" holding the body parts, the "Magazine" and "Action" groups and
// the (inactive) muzzle "Flash". Returns "Model".
engine::SceneObject* BuildGunModel(const GunKit& kit, engine::SceneObject* parent);
// The muzzle flash under `parent` at its local origin, inactive: a bright disc and a star of rays.
engine::SceneObject* BuildMuzzleFlash(const GunKit& kit, engine::SceneObject* parent);
// A one-shot burst of particles in world space leaving along the object's forward.
engine::ParticleSystem* ShotPuff(engine::SceneObject* parent, const char* name, int count, float lifetime,
                                 float speed, float size, engine::Color color, float cone, float gravity);
// The shot's smoke and sparks under `parent`, sized by the gun's flash.
void ShotSmokeAndSparks(const GunKit& kit, engine::SceneObject* parent);

}  // namespace gunsim::fps
