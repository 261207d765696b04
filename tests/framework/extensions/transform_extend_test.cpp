// Transform extensions: single axes keep the others, local angles, layers of a subtree, children
// recycled through the pool, tweened scale that keeps z, and slots.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_transform.h"
#include "framework/extensions/shape_transform.h"
#include "framework/extensions/transform_extend.h"
#include "framework/pool/object_pool.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::TransformExtend;

class Transforms : public testing_support::AppFixture {
 protected:
  engine::Transform& make(const char* name, engine::SceneObject* parent = nullptr) {
    return engine::createObject(name, parent)->transform();
  }
};

TEST_F(Transforms, OneAxisSettersKeepTheOtherTwo) {
  engine::Transform& parent = make("Parent");
  parent.setPosition({10, 0, 0});
  engine::Transform& t = make("T", &parent.object());
  t.setLocalPosition({1, 2, 3});
  TransformExtend::SetX(t, 20);
  EXPECT_NEAR(t.position().x, 20, 1e-4);
  EXPECT_NEAR(t.position().y, 2, 1e-4);
  EXPECT_NEAR(t.position().z, 3, 1e-4);
  TransformExtend::SetLocalY(t, 7);
  TransformExtend::AddLocalZ(t, 1);
  EXPECT_NEAR(t.localPosition().x, 10, 1e-4);
  EXPECT_NEAR(t.localPosition().y, 7, 1e-4);
  EXPECT_NEAR(t.localPosition().z, 4, 1e-4);
  TransformExtend::SetScale(t, 2, 3, 4);
  TransformExtend::SetScaleY(t, 5);
  EXPECT_EQ(TransformExtend::GetScaleX(t), 2);
  EXPECT_EQ(TransformExtend::GetScaleY(t), 5);
  EXPECT_EQ(TransformExtend::GetScaleZ(t), 4);
}

TEST_F(Transforms, LocalAnglesGiveZAbove180AsNegative) {
  engine::Transform& t = make("T");
  t.setLocalEulerAngles({10, 20, 270});
  const engine::Vec3 angles = TransformExtend::GetLocalRotation(t);
  EXPECT_NEAR(angles.x, 10, 1e-3);
  EXPECT_NEAR(angles.y, 20, 1e-3);
  EXPECT_NEAR(angles.z, -90, 1e-3);
  EXPECT_NEAR(TransformExtend::GetLocalRotation2D(t), 270, 1e-3);
  TransformExtend::SetLocalRotation2D(t, 45);
  EXPECT_NEAR(t.localEulerAngles().x, 10, 1e-3);
  EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3);
}

TEST_F(Transforms, SetLayerReachesTheWholeSubtreeAndGetChildsListsDirectChildrenInOrder) {
  engine::Transform& root = make("Root");
  engine::Transform& a = make("A", &root.object());
  make("B", &root.object());
  make("A1", &a.object());
  TransformExtend::SetLayer(root, 5);
  EXPECT_EQ(engine::find("Root/A/A1")->layer(), 5);
  EXPECT_EQ(engine::find("Root/B")->layer(), 5);
  std::vector<std::string> names;
  for (engine::Transform* child : TransformExtend::GetChilds(root)) names.push_back(child->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Transforms, ClearChildReturnsSpawnedChildrenToTheirPoolAndDestroysTheRest) {
  app().assets().registerTemplate("Coin",
                                  [](engine::Application& a) { return a.world().createObject("Coin"); });
  gunsim::ObjectPool::CreatePool("Coin", 0);
  engine::Transform& holder = make("Holder");
  gunsim::ObjectPool::Spawn("Coin", &holder.object());
  gunsim::ObjectPool::Spawn("Coin", &holder.object());
  engine::Ref<engine::SceneObject> other(&make("Other", &holder.object()).object());
  EXPECT_EQ(&TransformExtend::ClearChild(holder), &holder);
  EXPECT_EQ(holder.object().childCount(), 0u);
  EXPECT_EQ(gunsim::ObjectPool::CountPooled("Coin"), 2);
  EXPECT_EQ(gunsim::ObjectPool::CountSpawned("Coin"), 0);
  Step();
  EXPECT_FALSE(other.alive());
}

TEST_F(Transforms, TweenedScaleKeepsZAndCallsBackAtTheEnd) {
  engine::SceneObject* object = engine::createObject("Rect");
  engine::RectTransform* rect = engine::RectTransform::ensure(*object);
  object->transform().setLocalScale({1, 1, 3});
  int done = 0;
  TransformExtend::DOLocalScale(*rect, 2, 0.5f, [&done] { ++done; });
  Advance(0.6);
  const engine::Vec3 scale = object->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 2);
  EXPECT_FLOAT_EQ(scale.y, 2);
  EXPECT_FLOAT_EQ(scale.z, 3);
  EXPECT_EQ(done, 1);
  // A second scale tween stops nothing: the first still runs to its end and calls back.
  TransformExtend::DOLocalScaleX(*rect, 4, 0.5f, [&done] { ++done; });
  TransformExtend::DOLocalScaleY(*rect, 5, 0.2f, [&done] { ++done; });
  Advance(0.6);
  EXPECT_EQ(done, 3);
  EXPECT_FLOAT_EQ(object->transform().localScale().z, 3);
}

TEST_F(Transforms, SetChildPosFillsTheSlotsThatExist) {
  auto* shape = engine::createObject("Shape")->addComponent<gunsim::ShapeTransform>();
  for (float x : {1.f, 2.f}) {
    engine::Transform& slot = make("Slot");
    slot.setLocalPosition({x, x, 0});
    shape->posList.emplace_back(&slot.object());
  }
  std::vector<engine::Ref<engine::SceneObject>> moved;
  for (int i = 0; i < 3; ++i) moved.emplace_back(&make("Moved").object());
  EXPECT_EQ(&shape->SetChildPos(&moved), shape);
  EXPECT_EQ(moved[0]->transform().localPosition().x, 1);
  EXPECT_EQ(moved[1]->transform().localPosition().x, 2);
  EXPECT_EQ(moved[2]->transform().localPosition().x, 0) << "no slot for it";
  EXPECT_EQ(shape->totalPos(), 2);
  engine::destroy(shape->posList[0].get());
  Step();
  EXPECT_NO_THROW(shape->SetChildPos(&moved)) << "a slot that is gone is passed over";
  shape->SetChildPos(nullptr);
}

}  // namespace
