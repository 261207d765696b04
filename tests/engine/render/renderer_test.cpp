// Sprite renderers, materials shared and copied, gradients and mesh data.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Checks the data behind drawing without drawing anything: sprite sizes, material sharing,
// gradient values and generated meshes. Renderer components need a world and use this fixture,
// while gradients and meshes are plain values tested alone. The solids share one outward-facing
// check, which relies on a point known to lie inside a convex shape.
class Renderers : public testing_support::AppFixture {};

TEST_F(Renderers, SpriteSizeFollowsTheDrawMode) {
  Sprite hand;
  hand.name = "hand";
  hand.width = 200;
  hand.height = 100;
  auto* sprite = world().createObject("Hand")->addComponent<SpriteRenderer>();
  sprite->setSprite(&hand);
  // 200 x 100 pixels give 2 x 1 units, so 100 pixels make one unit.
  EXPECT_EQ(sprite->size(), (Vec2{2, 1}));
  sprite->setSize({5, 5});
  EXPECT_EQ(sprite->size(), (Vec2{2, 1})) << "simple sprites draw at their own size";
  // The {5, 5} set in simple mode is not kept for later. Between tiled and sliced, however, the
  // size carries over.
  sprite->setDrawMode(SpriteDrawMode::Tiled);
  EXPECT_EQ(sprite->size(), (Vec2{2, 1})) << "leaving simple mode starts from the sprite's size";
  sprite->setSize({4, 1});
  sprite->setDrawMode(SpriteDrawMode::Sliced);
  EXPECT_EQ(sprite->size(), (Vec2{4, 1}));
}

TEST_F(Renderers, OwnMaterialIsACopyMadeOnFirstRead) {
  auto shared = std::make_shared<Material>("Gun", Color{1, 0, 0, 1});
  auto* a = world().createObject("A")->addComponent<MeshRenderer>();
  auto* b = world().createObject("B")->addComponent<MeshRenderer>();
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);

  // Writing the shared material changes every renderer that shares it.
  a->sharedMaterial()->setColor({0, 1, 0, 1});
  EXPECT_EQ(b->sharedMaterial()->color(), (Color{0, 1, 0, 1}));

  // The first read copies the shared material as it is now, green included, and puts the copy in
  // this renderer's shared slot. From then on edits through it no longer reach the other renderer.
  auto own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Gun (Instance)");
  EXPECT_EQ(own->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(a->material(), own) << "copied once";
  EXPECT_EQ(a->sharedMaterial(), own);
  own->setColor({0, 0, 1, 0.5f});
  EXPECT_EQ(shared->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST(Gradient, EvaluatesColourAndAlphaKeysApart) {
  // An alpha key is value then time: 1 at 0 and 0 at 0.5. At t = 0.25 colour is a quarter of the
  // way to blue while alpha is already halfway, 0.5; after 0.5 alpha stays 0 and colour goes on.
  Gradient g({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 0.5f}});
  struct Case {
    float t;
    Color expected;
  } cases[] = {
      {-1, {1, 0, 0, 1}},
      {0, {1, 0, 0, 1}},
      {0.25f, {0.75f, 0, 0.25f, 0.5f}},
      {0.5f, {0.5f, 0, 0.5f, 0}},
      {0.75f, {0.25f, 0, 0.75f, 0}},
      {2, {0, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    Color got = g.evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-6) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-6) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-6) << c.t;
  }
  EXPECT_EQ(Gradient().evaluate(0.3f), Color::white());
  // Keys given out of order are sorted.
  Gradient unordered({{{0, 1, 0, 1}, 1}, {{0, 0, 0, 1}, 0}}, {});
  EXPECT_NEAR(unordered.evaluate(0.5f).g, 0.5f, 1e-6);
}

TEST(Mesh, BoxFacesPointOutwards) {
  Mesh box = Mesh::box({2, 4, 6}, {1, 0, 0});
  ASSERT_EQ(box.triangleCount(), 12u);
  EXPECT_EQ(box.boundsMin(), (Vec3{0, -2, -3}));
  EXPECT_EQ(box.boundsMax(), (Vec3{2, 2, 3}));
  Vec3 center{1, 0, 0};
  for (size_t t = 0; t < box.triangleCount(); ++t) {
    // The centre is inside, so the direction from it to a corner of the triangle has a positive
    // dot product with the normal exactly when the normal points out.
    Vec3 onFace = box.vertices[box.triangles[t * 3]] - center;
    EXPECT_GT(box.faceNormal(t).dot(onFace), 0) << "triangle " << t;
  }
  Mesh two = box;
  two.append(Mesh::box({1, 1, 1}), {10, 0, 0});
  EXPECT_EQ(two.triangleCount(), 24u);
  // The unit box is centred on the offset, so it ends at 10 + 0.5.
  EXPECT_EQ(two.boundsMax().x, 10.5f);
}

// Every face of a convex solid looks away from `inside`, and none is degenerate.
void ExpectClosedOutwards(const Mesh& mesh, Vec3 inside, const char* what) {
  // Without this an empty mesh would pass, since the loop would check nothing.
  ASSERT_GT(mesh.triangleCount(), 0u) << what;
  for (size_t t = 0; t < mesh.triangleCount(); ++t) {
    Vec3 onFace = mesh.vertices[mesh.triangles[t * 3]] - inside;
    EXPECT_NEAR(mesh.faceNormal(t).length(), 1.f, 1e-4) << what << " triangle " << t;
    EXPECT_GT(mesh.faceNormal(t).dot(onFace), 0) << what << " triangle " << t;
  }
}

TEST(Mesh, CylindersAndPrismsAreClosedAndFaceOutwards) {
  Mesh barrel = Mesh::cylinder(0.5f, 4, 8, {0, 1, 2});
  EXPECT_EQ(barrel.triangleCount(), 8u * 4u) << "two per side, one per side on each cap";
  EXPECT_NEAR(barrel.boundsMin().z, 0, 1e-5);
  EXPECT_NEAR(barrel.boundsMax().z, 4, 1e-5);
  EXPECT_NEAR(barrel.boundsMax().x, 0.5f, 1e-5);
  ExpectClosedOutwards(barrel, {0, 1, 2}, "cylinder");
  // One side is raised to three: 3 * 4 = 12 triangles.
  EXPECT_EQ(Mesh::cylinder(1, 1, 1).triangleCount(), 12u) << "at least three sides";

  // A stock's side view, given clockwise, and a magazine's, given counter-clockwise.
  std::vector<Vec2> stock{{0, 0}, {0.2f, -1}, {-0.3f, -1.1f}, {-0.2f, 0}};
  std::vector<Vec2> magazine{{0, 0}, {-1, 0.2f}, {-1, 0.5f}, {0, 0.3f}};
  for (const auto& outline : {stock, magazine}) {
    Mesh prism = Mesh::prism(outline, 0.4f, {3, 0, 0});
    // Each cap of n corners takes n - 2 triangles and each edge two: for 4 corners, 4 + 8 = 12.
    EXPECT_EQ(prism.triangleCount(), 2 * (outline.size() - 2) + 2 * outline.size());
    EXPECT_NEAR(prism.boundsMin().x, 2.8f, 1e-5);
    EXPECT_NEAR(prism.boundsMax().x, 3.2f, 1e-5);
    Vec3 inside{3, 0, 0};
    // Outline x and y become y and z in the mesh. The mean of a convex outline's corners lies
    // inside it, which the check needs.
    for (Vec2 p : outline) inside = inside + Vec3{0, p.x, p.y} * (1.f / float(outline.size()));
    ExpectClosedOutwards(prism, inside, "prism");
  }
  // Two points enclose no area, so the result is an empty mesh.
  EXPECT_EQ(Mesh::prism({{0, 0}, {1, 1}}, 1).triangleCount(), 0u);
}

}  // namespace
