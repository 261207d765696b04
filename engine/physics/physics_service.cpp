// Physics registry and the per-frame step.
#include "engine/physics/physics_service.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Holds handles to colliders and bodies and steps the bodies from a frame hook set up in the
// constructor. Colliders leave the list when removed, while bodies stay until their handle goes
// empty and are passed over while disabled.
PhysicsService::PhysicsService(Application& app) : app_(app) {
  app.addPhaseHook(FramePhase::BeforeUpdate, kPhaseRank, "physics", [this] { onFrame(); });
}

PhysicsService& PhysicsService::current() { return app().service<PhysicsService>(); }

// Returns a fresh list of plain pointers, so later changes to the registry do not show in it.
std::vector<BoxCollider2D*> PhysicsService::colliders() const {
  std::vector<BoxCollider2D*> out;
  out.reserve(colliders_.size());
  for (const auto& c : colliders_)
    if (BoxCollider2D* collider = c.get()) out.push_back(collider);
  return out;
}

void PhysicsService::addCollider(BoxCollider2D& collider) {
  Ref<BoxCollider2D> ref(&collider);
  if (std::find(colliders_.begin(), colliders_.end(), ref) == colliders_.end()) colliders_.push_back(ref);
}

void PhysicsService::removeCollider(BoxCollider2D& collider) {
  Ref<BoxCollider2D> ref(&collider);
  // Handles that have gone empty are dropped in the same sweep.
  std::erase_if(colliders_, [&](const Ref<BoxCollider2D>& c) { return !c || c == ref; });
}

void PhysicsService::addBody(Rigidbody& body) {
  Ref<Rigidbody> ref(&body);
  if (std::find(bodies_.begin(), bodies_.end(), ref) == bodies_.end()) bodies_.push_back(ref);
}

void PhysicsService::onFrame() {
  std::erase_if(bodies_, [](const Ref<Rigidbody>& b) { return !b; });
  double dt = app_.time().deltaTime;
  // Walks by index and rereads the size, so a body added during a step may grow the list without
  // breaking the loop.
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* body = bodies_[i].get(); body && body->isActiveAndEnabled()) body->step(dt, gravity_);
}

}  // namespace engine
