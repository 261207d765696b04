// Life-cycle order of components: creation, activation, first frame, destruction and quit.
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"
#include "tests/support/app_fixture.h"

using core_tests::Journal;
using core_tests::Probe;

namespace {

// Drives objects through creation, activation, frames, destruction and quit, and compares the
// hooks that ran with an expected journal. Probe components write "tag:hook" entries into the
// fixture's journal, and tests clear it to look at one stage alone. Hooks for creation and
// enabling run inside the call that causes them, while start, the updates and destruction wait for
// a Step. The tests at the end cover lookup, transforms and value texts.
class Lifecycle : public testing_support::AppFixture {
 protected:
  Journal journal;
};

TEST_F(Lifecycle, CreateAndEnableRunInsideAddOnActiveObject) {
  auto* object = engine::createObject("A");
  object->addComponent<Probe>(journal, "a");
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
  Step();
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(Lifecycle, InactiveObjectDefersCreationToFirstActivation) {
  auto* object = engine::createObject("A");
  object->setActive(false);
  object->addComponent<Probe>(journal, "a");
  // Two whole frames pass without a single hook: a component on an inactive object gets no create,
  // start or update.
  Step(2);
  EXPECT_TRUE(journal.empty());
  object->setActive(true);
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
  object->setActive(false);
  object->setActive(true);
  // Creation happens once per component; later activations bring only enable.
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:disable", "a:enable"}));
}

TEST_F(Lifecycle, ActivationRunsParentFirstAndDeactivationChildrenFirst) {
  auto* parent = engine::createObject("P");
  // With the parent inactive before the child exists, both probes are added without hooks, and the
  // single activation below sets off all four.
  parent->setActive(false);
  auto* child = engine::createObject("C", parent);
  parent->addComponent<Probe>(journal, "p");
  child->addComponent<Probe>(journal, "c");
  parent->setActive(true);
  EXPECT_EQ(journal, (Journal{"p:create", "p:enable", "c:create", "c:enable"}));
  journal.clear();
  parent->setActive(false);
  EXPECT_EQ(journal, (Journal{"c:disable", "p:disable"}));
  // The child's own flag stays set; only its effective state follows the parent.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, ConstructionScopeRunsHooksOnceTheHierarchyExists) {
  engine::SceneObject* child = nullptr;
  {
    engine::ConstructionScope scope(world());
    auto* root = engine::createObject("Root");
    root->addComponent<Probe>(journal, "root");
    child = engine::createObject("Child", root);
    child->addComponent<Probe>(journal, "child");
    EXPECT_TRUE(journal.empty());
  }
  // Leaving the scope runs create for the whole hierarchy before any enable, unlike a plain
  // activation, which finishes the parent before it reaches the child.
  EXPECT_EQ(journal, (Journal{"root:create", "child:create", "root:enable", "child:enable"}));
}

TEST_F(Lifecycle, StartNeverRunsInsideTheCreatingCallAndPrecedesFirstUpdate) {
  struct Spawner : engine::Component {
    Journal* journal;
    explicit Spawner(Journal& j) : journal(&j) {}
    void onUpdate() override {
      // The check on frame 1 limits this to a single spawn. B appears during the update phase, yet
      // its start and first update wait for the second Step.
      if (engine::Time::frameCount() == 1) engine::createObject("B")->addComponent<Probe>(*journal, "b");
    }
  };
  engine::createObject("S")->addComponent<Spawner>(journal);
  Step();
  EXPECT_EQ(journal, (Journal{"b:create", "b:enable"}));
  Step();
  EXPECT_EQ(journal, (Journal{"b:create", "b:enable", "b:start", "b:update", "b:late"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
  auto* parent = engine::createObject("P");
  auto* child = engine::createObject("C", parent);
  child->addComponent<Probe>(journal, "c");
  Step();
  journal.clear();
  engine::Ref<engine::SceneObject> handle(child);
  engine::destroy(child);
  engine::destroy(child);  // twice is harmless
  // Until the next Step the child is intact: the handle is alive, the parent still lists it and no
  // hook has run.
  EXPECT_TRUE(handle.alive());
  EXPECT_EQ(parent->childCount(), 1u);
  EXPECT_EQ(parent->child(0), child);
  EXPECT_TRUE(journal.empty());
  Step();
  // No per-frame calls once destroyed; disable before destruction.
  EXPECT_EQ(journal, (Journal{"c:disable", "c:destroy"}));
  EXPECT_FALSE(handle.alive());
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestructionCountsScaledTime) {
  auto* object = engine::createObject("A");
  engine::Ref<engine::SceneObject> handle(object);
  engine::destroy(object, 1.0);
  engine::Time::setTimeScale(0);
  // Two seconds pass at time scale 0, so nothing is taken off the delay of 1.0.
  Advance(2.0);
  EXPECT_TRUE(handle.alive());
  engine::Time::setTimeScale(1);
  // The margin of 0.05 carries scaled time clearly past the delay.
  Advance(1.05);
  EXPECT_FALSE(handle.alive());
}

TEST_F(Lifecycle, ComponentAloneCanBeDestroyed) {
  auto* object = engine::createObject("A");
  auto* probe = object->addComponent<Probe>(journal, "a");
  engine::Ref<Probe> handle(probe);
  engine::destroy(probe);
  Step();
  EXPECT_FALSE(handle.alive());
  EXPECT_EQ(object->getComponent<Probe>(), nullptr);
  // The object outlives its component.
  EXPECT_TRUE(engine::Ref<engine::SceneObject>(object).alive());
}

TEST_F(Lifecycle, ObjectDestroyedInCreationGetsNoStartOrUpdate) {
  struct SelfDestroying : engine::Component {
    Journal* journal;
    explicit SelfDestroying(Journal& j) : journal(&j) {}
    // This runs inside addComponent, before any frame, so the object is already marked for
    // destruction when its first start would be due.
    void onCreate() override { engine::destroy(&object()); }
    void onStart() override { journal->push_back("start"); }
    void onUpdate() override { journal->push_back("update"); }
  };
  engine::createObject("A")->addComponent<SelfDestroying>(journal);
  Step(2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, QuitHooksRunBeforeAnythingIsDestroyed) {
  engine::createObject("A")->addComponent<Probe>(journal, "a");
  engine::createObject("B")->addComponent<Probe>(journal, "b");
  Step();
  journal.clear();
  app().requestQuit();
  Step();
  // The four entries are a and b updating, then a and b in late update; the frame in which the
  // quit is carried out still runs these.
  journal.erase(journal.begin(), journal.begin() + 4);  // the frame's own update and late calls
  // Every probe hears quit while both objects still exist. After that the objects go one at a
  // time, each disabled before it is destroyed.
  EXPECT_EQ(journal, (Journal{"a:quit", "b:quit", "a:disable", "a:destroy", "b:disable", "b:destroy"}));
  EXPECT_TRUE(app().hasQuit());
}

TEST_F(Lifecycle, ExceptionInAHookIsReportedAndTheFrameGoesOn) {
  struct Throwing : engine::Component {
    void onUpdate() override { throw std::runtime_error("boom"); }
  };
  // The throwing object is created first, so its update comes before the probe's and would cut
  // that one off if the exception left the loop.
  engine::createObject("T")->addComponent<Throwing>();
  engine::createObject("A")->addComponent<Probe>(journal, "a");
  Step();
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 1);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "a:update"), journal.end());
}

TEST_F(Lifecycle, ComponentLookupByTypeOnObjectAndBelow) {
  struct Marker : engine::Component {};
  auto* root = engine::createObject("Root");
  auto* mid = engine::createObject("Mid", root);
  auto* leaf = engine::createObject("Leaf", mid);
  auto* marker = leaf->addComponent<Marker>();
  // getComponent looks at the object itself only; the marker sits two levels further down.
  EXPECT_EQ(root->getComponent<Marker>(), nullptr);
  EXPECT_EQ(root->getComponentInChildren<Marker>(), marker);
  mid->setActive(false);
  // An inactive object in between hides everything below it from the search, unless the caller
  // asks for inactive objects with true.
  EXPECT_EQ(root->getComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->getComponentInChildren<Marker>(true), marker);
  EXPECT_EQ(engine::find("Root/Mid/Leaf"), leaf);
  EXPECT_EQ(leaf->path(), "Root/Mid/Leaf");
}

TEST_F(Lifecycle, TransformTreeComposesPositionsRotationsAndScales) {
  auto* parent = engine::createObject("P");
  auto* child = engine::createObject("C", parent);
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalEulerAngles({0, 0, 90});
  parent->transform().setLocalScale({2, 2, 2});
  child->transform().setLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then position: (1,0,0) becomes (2,0,0), a quarter turn
  // about z makes it (0,2,0), and the parent's offset gives (10,2,0).
  engine::Vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
  child->transform().setLocalEulerAngles({0, 0, -30});
  EXPECT_NEAR(child->transform().localEulerAngles().z, 330, 1e-3);  // normalised to [0, 360)
  // The second argument keeps the world position. Without it the local position (1,0,0) would
  // become the world position, and y would read 0 instead of 2.
  child->setParent(nullptr, true);
  EXPECT_NEAR(child->transform().position().y, 2, 1e-4);
}

}  // namespace

namespace {

TEST(Transforms, LookAtAndRotateAround) {
  testing_support::TempDir dir;
  engine::AppConfig config;
  config.dataDirectory = dir.path();
  // The application is built by hand because this is a plain TEST without the fixture. It is
  // declared after dir, so it is destroyed before the directory object.
  engine::Application app(config);
  auto* object = engine::createObject("Eye");
  object->transform().setPosition({1, 0, 0});
  object->transform().lookAt({1, 0, 10});
  engine::Vec3 f = object->transform().forward();
  EXPECT_NEAR(f.z, 1, 1e-4);
  // From (1,0,0) the target lies at (-5,0,0) relative to the eye, so forward is -x while up stays
  // vertical.
  object->transform().lookAt({-4, 0, 0});
  f = object->transform().forward();
  EXPECT_NEAR(f.x, -1, 1e-4);
  EXPECT_NEAR(object->transform().up().y, 1, 1e-4);
  // A quarter turn about the vertical axis through the origin moves (1,0,0) to (0,0,-1).
  object->transform().rotateAround({0, 0, 0}, {0, 1, 0}, 90);
  engine::Vec3 p = object->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.z, -1, 1e-4);
}

TEST(ValueTexts, VectorsAndRectangles) {
  // Components are printed with two decimals, so 0.004 shows as 0.00.
  EXPECT_EQ(engine::toString(engine::Vec3{1, -2.5f, 0.004f}), "(1.00, -2.50, 0.00)");
  EXPECT_EQ(engine::toString(engine::Rect{0, 0.5f, 1, 1}), "(x:0.00, y:0.50, width:1.00, height:1.00)");
}

}  // namespace
