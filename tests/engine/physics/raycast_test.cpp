// 2D box colliders: bounds and the raycast rules the target range relies on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Checks the bounds of 2D boxes and the answers of rays cast at them. A helper places boxes by
// position, size and layer; the tests then change the transform, the layer mask or the active
// state and cast again, with no frame needed for a change to count. Depth plays no part in a hit,
// and the nearest box along the ray wins. Destroying a collider is the case that does need a
// frame.
class Raycast : public testing_support::AppFixture {
 protected:
  BoxCollider2D* box(const char* name, Vec3 position, Vec2 size, int layer = 0) {
    auto* object = world().createObject(name);
    object->transform().setPosition(position);
    object->setLayer(layer);
    auto* collider = object->addComponent<BoxCollider2D>();
    collider->setSize(size);
    return collider;
  }
};

TEST_F(Raycast, BoundsOfAScaledAndTurnedBox) {
  BoxCollider2D* target = box("target", {1, 2, -5}, {2, 1});
  // Bounds hold a centre and half sizes, so a box of 2 by 1 has extents of 1 and 0.5.
  EXPECT_EQ(target->bounds(), (Bounds{{1, 2, -5}, {1, 0.5f, 0}}));
  target->transform().setLocalScale({3, 2, 1});
  target->setOffset({1, 0});
  // The scale applies to the offset as well: the centre moves to 1 + 1 * 3 = 4, and the half sizes
  // become 1 * 3 and 0.5 * 2.
  EXPECT_EQ(target->bounds(), (Bounds{{4, 2, -5}, {3, 1, 0}}));
  target->transform().setLocalEulerAngles({0, 0, 90});
  // A quarter turn swings the scaled offset from (3, 0) to (0, 3), so the centre is (1, 5), and
  // the extents swap from 3 by 1 to 1 by 3.
  Bounds turned = target->bounds();
  EXPECT_NEAR(turned.center.x, 1, 1e-5);
  EXPECT_NEAR(turned.center.y, 5, 1e-5);
  EXPECT_NEAR(turned.extents.x, 1, 1e-5);
  EXPECT_NEAR(turned.extents.y, 3, 1e-5);
}

TEST_F(Raycast, HitsFromOutsideStartsInsideAndMisses) {
  // The box spans -1 to 1 on both axes. Its z of 3 must not keep the rays from hitting it.
  box("target", {0, 0, 3}, {2, 2});
  // Directions need not have length 1: (0, -3) from y = 5 still reports a distance of 4. A start
  // inside hits at distance 0 with a normal against the ray, or a zero normal if there is no
  // direction.
  struct Case {
    const char* what;
    Vec2 origin, direction;
    float distance;
    bool hit;
    Vec2 point, normal;
    float hitDistance;
  } cases[] = {
      {"straight on", {-5, 0}, {1, 0}, 100, true, {-1, 0}, {-1, 0}, 4},
      {"from above", {0, 5}, {0, -3}, 100, true, {0, 1}, {0, 1}, 4},
      {"too short", {-5, 0}, {1, 0}, 3.9f, false, {}, {}, 0},
      {"pointing away", {-5, 0}, {-1, 0}, 100, false, {}, {}, 0},
      {"passing by", {-5, 2}, {1, 0}, 100, false, {}, {}, 0},
      {"starts inside", {0.5f, 0.5f}, {1, 0}, 100, true, {0.5f, 0.5f}, {-1, 0}, 0},
      {"inside, zero direction", {0.5f, 0.5f}, {0, 0}, 100, true, {0.5f, 0.5f}, {0, 0}, 0},
      {"outside, zero direction", {-5, 0}, {0, 0}, 100, false, {}, {}, 0},
      {"diagonal", {-3, -3}, {1, 1}, 100, true, {-1, -1}, {-1, 0}, 2 * std::sqrt(2.f)},
  };
  for (const auto& c : cases) {
    RaycastHit2D hit = Physics2D::raycast(c.origin, c.direction, c.distance);
    ASSERT_EQ(bool(hit), c.hit) << c.what;
    if (!c.hit) continue;
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-5) << c.what;
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-5) << c.what;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-5) << c.what;
    // The diagonal ray meets the box exactly at a corner, where either face could supply the
    // normal, so just its point and distance are compared.
    if (std::string(c.what) != "diagonal") {
      EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5) << c.what;
      EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5) << c.what;
    }
  }
}

TEST_F(Raycast, FirstHitByDistanceOnAnyLayer) {
  // The far box is created first, so returning boxes in order of creation would give the wrong
  // one.
  BoxCollider2D* far = box("far", {10, 0}, {2, 2}, 0);
  BoxCollider2D* near = box("near", {5, 0}, {2, 2}, 8);
  RaycastHit2D hit = Physics2D::raycast({0, 0}, {1, 0});
  EXPECT_EQ(hit.collider.get(), near);
  EXPECT_NEAR(hit.distance, 4, 1e-5);
  // A mask leaving out the near box's layer finds the far one.
  hit = Physics2D::raycast({0, 0}, {1, 0}, 100, 1 << 0);
  EXPECT_EQ(hit.collider.get(), far);
  // The fraction is the distance over the length of the ray: the far box begins at x = 9, and 9 /
  // 100 = 0.09.
  EXPECT_NEAR(hit.fraction, 0.09f, 1e-5);
  // A ray starting inside the far box hits it at its start, though the near box lies ahead as well.
  hit = Physics2D::raycast({10, 0}, {-1, 0});
  EXPECT_EQ(hit.collider.get(), far);
  EXPECT_EQ(hit.distance, 0);
}

TEST_F(Raycast, OnlyEnabledCollidersOnActiveObjectsCount) {
  BoxCollider2D* target = box("target", {5, 0}, {2, 2});
  // The collider's own switch and the object's active state are tested one at a time, with the
  // other left on.
  target->setEnabled(false);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
  target->setEnabled(true);
  target->object().setActive(false);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
  target->object().setActive(true);
  RaycastHit2D hit = Physics2D::raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  destroy(&target->object());
  // The destruction is complete after this frame; the hit kept from before then tests false, so
  // stored hits must be checked again before use.
  Step();
  EXPECT_FALSE(hit) << "a hit reads as none once its collider is gone";
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
}

TEST_F(Raycast, TurnedBox) {
  BoxCollider2D* target = box("target", {0, 0}, {4, 1});
  target->transform().setLocalEulerAngles({0, 0, 90});  // now 1 wide and 4 tall
  // At y = 1.5 the ray passes above the unturned box, whose half height is 0.5, and hits the
  // turned one, which reaches from -2 to 2. At y = -2.5 it passes below both.
  EXPECT_TRUE(Physics2D::raycast({-5, 1.5f}, {1, 0}));
  EXPECT_FALSE(Physics2D::raycast({-5, -2.5f}, {1, 0}));
  RaycastHit2D hit = Physics2D::raycast({-5, 0}, {1, 0});
  // The turned box is 1 wide, so its left face lies at x = -0.5 and faces the ray.
  EXPECT_NEAR(hit.point.x, -0.5f, 1e-5);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5);
}

}  // namespace
