// The scene tree's child lists: their order through moves, re-orders and destructions, sibling
// indices, and hooks that move objects while a parent is activated or deactivated.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"
#include "tests/support/app_fixture.h"

namespace {

class SceneTree : public testing_support::AppFixture {
 protected:
  // The names of the object's children, or of the roots when object is null.
  std::vector<std::string> childNames(const engine::SceneObject* object) {
    std::vector<std::string> names;
    const size_t count = object ? object->childCount() : world().rootCount();
    for (size_t i = 0; i < count; ++i) names.push_back((object ? object->child(i) : world().root(i))->name());
    return names;
  }
  core_tests::Journal journal;  // outlives the application, whose quit hooks write to it
};

// Seeded moves between three parents and the scene root, re-orders and destructions, checked after
// every step against a plain model of the lists.
TEST_F(SceneTree, ChildOrderFollowsAModelThroughMovesReordersAndDestructions) {
  std::vector<engine::SceneObject*> parents;
  for (int p = 0; p < 3; ++p) parents.push_back(engine::createObject("P" + std::to_string(p)));
  std::map<const engine::SceneObject*, std::vector<std::string>> model;  // null: the root
  model[nullptr] = childNames(nullptr);
  std::map<std::string, engine::SceneObject*> leaves;
  for (int i = 0; i < 120; ++i) {
    engine::SceneObject* parent = parents[size_t(i % 3)];
    std::string name = "L" + std::to_string(i);
    leaves[name] = engine::createObject(name, parent);
    model[parent].push_back(name);
  }
  auto listOf = [&](const std::string& name) -> std::vector<std::string>& {
    return model[leaves[name]->parent()];
  };
  std::mt19937 random(20261230);
  for (int step = 0; step < 1500; ++step) {
    std::vector<std::string> alive;
    for (auto& [name, object] : leaves) alive.push_back(name);
    if (alive.empty()) break;
    const std::string name = alive[random() % alive.size()];
    engine::SceneObject* object = leaves[name];
    const unsigned what = random() % 10;
    if (what < 6) {  // to another parent, or to the root, as its last child
      const size_t to = random() % 4;
      engine::SceneObject* parent = to < 3 ? parents[to] : nullptr;
      if (parent == object->parent()) continue;
      std::erase(listOf(name), name);
      object->setParent(parent);
      model[parent].push_back(name);
    } else if (what < 9) {  // to a place among its siblings, past either end now and then
      std::vector<std::string>& list = listOf(name);
      const int index = int(random() % (list.size() + 4)) - 2;
      std::erase(list, name);
      list.insert(list.begin() + std::clamp(index, 0, int(list.size())), name);
      object->setSiblingIndex(index);
    } else {
      std::erase(listOf(name), name);
      leaves.erase(name);
      world().destroy(object);
      Step();
    }
    for (auto* parent : parents) ASSERT_EQ(childNames(parent), model[parent]) << "step " << step;
    ASSERT_EQ(childNames(nullptr), model[nullptr]) << "step " << step;
    if (leaves.count(name)) {
      const std::vector<std::string>& list = listOf(name);
      ASSERT_EQ(object->siblingIndex(), std::find(list.begin(), list.end(), name) - list.begin())
          << "step " << step;
    }
  }
}

// What an object pool does all day: the oldest of a long list of idle objects goes out, later it
// comes back at the end.
TEST_F(SceneTree, TakingTheFirstOfALongListAndGivingItBackKeepsTheOrder) {
  engine::SceneObject* idle = engine::createObject("Idle");
  engine::SceneObject* used = engine::createObject("Used");
  std::vector<std::string> expected;
  for (int i = 0; i < 500; ++i) {
    engine::createObject("L" + std::to_string(i), idle);
    expected.push_back("L" + std::to_string(i));
  }
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 300; ++i) idle->child(0)->setParent(used);
    while (used->childCount() > 0) used->child(0)->setParent(idle);
    std::rotate(expected.begin(), expected.begin() + 300, expected.end());
    ASSERT_EQ(childNames(idle), expected) << "round " << round;
  }
  for (size_t i = 0; i < idle->childCount(); ++i) EXPECT_EQ(idle->child(i)->siblingIndex(), int(i));
  EXPECT_EQ(idle->child(500), nullptr);
}

// Objects taken from the front, the back and the middle of two lists and added to the other, with
// no read of the lists in between for a while, so that their empty slots pile up in every pattern
// before a read closes them up.
TEST_F(SceneTree, ListsTakenFromAnywhereBetweenReadsKeepTheirOrder) {
  engine::SceneObject* lists[2] = {engine::createObject("A"), engine::createObject("B")};
  std::vector<engine::SceneObject*> model[2];
  for (int i = 0; i < 200; ++i) model[0].push_back(engine::createObject("L" + std::to_string(i), lists[0]));
  std::mt19937 random(20261230);
  for (int step = 1; step <= 4000; ++step) {
    const int from = model[0].empty() ? 1 : model[1].empty() ? 0 : int(random() % 2);
    std::vector<engine::SceneObject*>& list = model[from];
    const unsigned where = random() % 10;
    const size_t at = where < 5 ? 0 : where < 7 ? list.size() - 1 : random() % list.size();
    engine::SceneObject* object = list[at];
    list.erase(list.begin() + std::ptrdiff_t(at));
    object->setParent(lists[1 - from]);
    model[1 - from].push_back(object);
    if (step % 97 != 0 && step != 4000) continue;
    for (int l = 0; l < 2; ++l) {
      std::vector<engine::SceneObject*> children;
      for (size_t i = 0; i < lists[l]->childCount(); ++i) children.push_back(lists[l]->child(i));
      ASSERT_EQ(children, model[l]) << "list " << l << ", step " << step;
      for (size_t i = 0; i < model[l].size(); ++i) ASSERT_EQ(model[l][i]->siblingIndex(), int(i));
    }
  }
}

// Setting position, rotation and scale at once: the values as given (the rotation at unit length),
// and a change for the tree's caches only when one of them differs.
TEST_F(SceneTree, TheWholeLocalPoseIsSetAtOnceAndMarksAChangeOnlyWhenItDiffers) {
  engine::SceneObject* parent = engine::createObject("Parent");
  engine::SceneObject* object = engine::createObject("Object", parent);
  const engine::Quat turn = engine::Quat::angleAxis(30, {0, 1, 0});
  object->transform().setLocalPose({1, 2, 3}, {turn.x * 2, turn.y * 2, turn.z * 2, turn.w * 2}, {4, 5, 6});
  EXPECT_EQ(object->transform().localPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(object->transform().localScale(), (engine::Vec3{4, 5, 6}));
  const engine::Quat set = object->transform().localRotation();
  EXPECT_NEAR(set.x, turn.x, 1e-6);
  EXPECT_NEAR(set.y, turn.y, 1e-6);
  EXPECT_NEAR(set.z, turn.z, 1e-6);
  EXPECT_NEAR(set.w, turn.w, 1e-6);

  uint64_t epoch = world().closeChangeEpoch();
  object->transform().setLocalPose({1, 2, 3}, set, {4, 5, 6});
  EXPECT_FALSE(parent->changedSince(epoch));
  object->transform().setLocalPose({1, 2, 3}, set, {4, 5, 7});
  EXPECT_TRUE(object->changedSince(epoch));
  EXPECT_TRUE(parent->changedSince(epoch));
  // Marked already in this epoch: the values are still written.
  object->transform().setLocalPose({7, 8, 9}, engine::Quat::identity(), {1, 1, 1});
  EXPECT_EQ(object->transform().localPosition(), (engine::Vec3{7, 8, 9}));
  EXPECT_EQ(object->transform().localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(object->transform().localRotation().w, 1.f);
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
  engine::SceneObject* from = engine::createObject("From");
  from->transform().setLocalPosition({10, 0, 0});
  engine::SceneObject* to = engine::createObject("To");
  to->transform().setLocalPosition({0, 5, 0});
  to->transform().setLocalRotation(engine::Quat::angleAxis(90, {0, 0, 1}));
  engine::SceneObject* kept = engine::createObject("Kept", from);
  kept->transform().setLocalPosition({1, 0, 0});
  engine::SceneObject* moved = engine::createObject("Moved", from);
  moved->transform().setLocalPosition({1, 0, 0});
  kept->setParent(to, true);
  moved->setParent(to, false);
  const engine::Vec3 keptAt = kept->transform().position();
  EXPECT_NEAR(keptAt.x, 11, 1e-4);
  EXPECT_NEAR(keptAt.y, 0, 1e-4);
  const engine::Vec3 movedLocal = moved->transform().localPosition();
  EXPECT_EQ(movedLocal.x, 1);
  EXPECT_EQ(movedLocal.y, 0);
  const engine::Vec3 movedAt = moved->transform().position();
  EXPECT_NEAR(movedAt.x, 0, 1e-4);
  EXPECT_NEAR(movedAt.y, 6, 1e-4);
}

// Moving and (de)activating as one change, from and to active and inactive parents: the hooks of one
// activation or deactivation, or none when the object ends as active in the hierarchy as it was (two
// separate calls would enable and then disable it, or the other way round).
TEST_F(SceneTree, MovingAndSettingTheActiveFlagAtOnceRunsTheHooksOfTheOutcomeOnly) {
  struct Case {
    const char* name;
    bool fromActive, selfActive, toActive, active;
    core_tests::Journal hooks;
  };
  const Case cases[] = {
      {"handed out", true, false, true, true, {"p:enable"}},
      {"taken back", true, true, true, false, {"p:disable"}},
      {"taken back from under an inactive parent", false, true, true, false, {}},
      {"handed out under an inactive parent", true, false, false, true, {}},
      {"moved while staying active", true, true, true, true, {}},
      {"taken back by an inactive parent", true, true, false, false, {"p:disable"}},
  };
  for (const Case& c : cases) {
    engine::SceneObject* from = engine::createObject("From");
    engine::SceneObject* to = engine::createObject("To");
    engine::SceneObject* object = engine::createObject("Object", from);
    object->addComponent<core_tests::Probe>(journal, "p");
    object->setActive(c.selfActive);
    from->setActive(c.fromActive);
    to->setActive(c.toActive);
    journal.clear();
    const uint64_t epoch = world().closeChangeEpoch();
    object->setParentAndActive(to, c.active);
    EXPECT_EQ(journal, c.hooks) << c.name;
    EXPECT_EQ(object->parent(), to) << c.name;
    EXPECT_EQ(object->activeSelf(), c.active) << c.name;
    EXPECT_EQ(object->activeInHierarchy(), c.active && c.toActive) << c.name;
    EXPECT_TRUE(from->changedSince(epoch) && to->changedSince(epoch)) << c.name;
    EXPECT_EQ(childNames(to), (std::vector<std::string>{"Object"})) << c.name;
    EXPECT_EQ(from->childCount(), 0u) << c.name;
    world().destroy(from);
    world().destroy(to);
    world().flushDestroyed();
  }
  // Under one of its own children it stays where it is; its flag is still set.
  engine::SceneObject* top = engine::createObject("Top");
  engine::SceneObject* below = engine::createObject("Below", top);
  top->setParentAndActive(below, false);
  EXPECT_EQ(top->parent(), nullptr);
  EXPECT_EQ(below->parent(), top);
  EXPECT_FALSE(top->activeSelf());
}

// Indices are small and reused once an object is freed; serials are never reused.
TEST_F(SceneTree, ObjectsAreFoundByIndexUntilFreedAndTheirIndicesReused) {
  engine::SceneObject* a = engine::createObject("A");
  engine::SceneObject* b = engine::createObject("B", a);
  EXPECT_NE(a->index(), b->index());
  EXPECT_EQ(world().objectAt(a->index()), a);
  EXPECT_EQ(world().objectAt(b->index()), b);
  EXPECT_EQ(world().objectAt(1u << 30), nullptr);
  const uint32_t aIndex = a->index();
  const uint32_t bIndex = b->index();
  const uint64_t bSerial = b->serial();
  world().destroy(a);
  EXPECT_EQ(world().objectAt(aIndex), a) << "alive until freed";
  world().flushDestroyed();
  EXPECT_EQ(world().objectAt(aIndex), nullptr);
  EXPECT_EQ(world().objectAt(bIndex), nullptr) << "its child went with it";
  engine::SceneObject* c = engine::createObject("C");
  engine::SceneObject* d = engine::createObject("D");
  EXPECT_TRUE((c->index() == aIndex || c->index() == bIndex) &&
              (d->index() == aIndex || d->index() == bIndex))
      << "the freed indices are given again";
  EXPECT_GT(c->serial(), bSerial);
  EXPECT_GT(d->serial(), c->serial());
  EXPECT_EQ(world().objectAt(c->index()), c);
}

// A probe that runs an action in one of its hooks.
class Mover : public core_tests::Probe {
 public:
  Mover(core_tests::Journal& journal, std::string tag) : Probe(journal, std::move(tag)) {}
  std::function<void()> onEnableDo, onDisableDo;
  void onEnable() override {
    Probe::onEnable();
    if (onEnableDo) onEnableDo();
  }
  void onDisable() override {
    Probe::onDisable();
    if (onDisableDo) onDisableDo();
  }
};

// Children "C0".."C<count-1>" of parent, each with a mover tagged "c0".."c<count-1>".
std::vector<Mover*> addMovers(engine::SceneObject* parent, int count, core_tests::Journal& journal) {
  std::vector<Mover*> movers;
  for (int i = 0; i < count; ++i)
    movers.push_back(engine::createObject("C" + std::to_string(i), parent)
                         ->addComponent<Mover>(journal, "c" + std::to_string(i)));
  return movers;
}

TEST_F(SceneTree, HooksThatMoveSiblingsWhileTheParentIsWalked) {
  engine::SceneObject* parent = engine::createObject("Parent");
  engine::SceneObject* elsewhere = engine::createObject("Elsewhere");
  parent->setActive(false);
  std::vector<Mover*> movers = addMovers(parent, 5, journal);
  // Activating: c1 sends c2 away (to an active parent) before the walk reaches it.
  movers[1]->onEnableDo = [&] { movers[2]->object().setParent(elsewhere); };
  parent->setActive(true);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c" + std::to_string(i) + ":enable"), 1) << i;
  EXPECT_EQ(childNames(parent), (std::vector<std::string>{"C0", "C1", "C3", "C4"}));
  // Deactivating (children first, in order): c1 sends c3 away before the walk reaches it; c4, after
  // it, is still reached.
  journal.clear();
  movers[1]->onDisableDo = [&] { movers[3]->object().setParent(elsewhere); };
  parent->setActive(false);
  EXPECT_EQ(journal, (core_tests::Journal{"c0:disable", "c1:disable", "c4:disable"}));
  EXPECT_TRUE(movers[3]->isActiveAndEnabled());
  EXPECT_EQ(childNames(elsewhere), (std::vector<std::string>{"C2", "C3"}));
}

// A hook run while an object's children are activated destroys a later sibling and flushes the
// destructions itself: the sibling waits until the walk is over, and is not reached by it.
TEST_F(SceneTree, NothingIsFreedUnderAnActivationWalk) {
  engine::SceneObject* parent = engine::createObject("Parent");
  parent->setActive(false);
  std::vector<Mover*> movers = addMovers(parent, 3, journal);
  engine::Ref<engine::SceneObject> doomed(&movers[2]->object());
  movers[0]->onEnableDo = [&] {
    world().destroy(doomed.get());
    world().flushDestroyed();
    EXPECT_TRUE(doomed.alive());
  };
  parent->setActive(true);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "c2:enable"), 0);
  world().flushDestroyed();
  EXPECT_FALSE(doomed.alive());
  EXPECT_EQ(childNames(parent), (std::vector<std::string>{"C0", "C1"}));
}

// An onDisable that adds a component to its own object, outgrowing the component list that the
// deactivation walks: the new component is enabled, then disabled with the rest.
TEST_F(SceneTree, AComponentAddedByOnDisableIsDisabledWithTheRest) {
  engine::SceneObject* object = engine::createObject("Object");
  Mover* first = object->addComponent<Mover>(journal, "first");
  first->onDisableDo = [&] { object->addComponent<core_tests::Probe>(journal, "added"); };
  journal.clear();
  object->setActive(false);
  EXPECT_EQ(journal, (core_tests::Journal{"first:disable", "added:create", "added:enable", "added:disable"}));
}

}  // namespace
