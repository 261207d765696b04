// The physics of the application: the 2D colliders that raycasts see (in the order they were enabled)
// and the rigid bodies, stepped once a frame by the scaled frame time right before the first-frame and
// per-frame calls (so they stand still at time scale 0).
#pragma once

#include <vector>

#include "engine/core/application.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider2D;
class Rigidbody;

class PhysicsService : public Service {
 public:
  // Rank of its frame work (phase 3, before the first-frame and per-frame calls).
  static constexpr int kPhaseRank = 100;
  explicit PhysicsService(Application& app);
  static PhysicsService& current();

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 gravity) { gravity_ = gravity; }

  // The enabled colliders, in enable order.
  std::vector<BoxCollider2D*> colliders() const;
  void addCollider(BoxCollider2D& collider);
  void removeCollider(BoxCollider2D& collider);
  void addBody(Rigidbody& body);

 private:
  void onFrame();

  Application& app_;
  Vec3 gravity_{0, -9.81f, 0};
  std::vector<Ref<BoxCollider2D>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
};

}  // namespace engine
