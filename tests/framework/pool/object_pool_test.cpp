// The object pool: filled pools, spawn order and counts, recycling, objects destroyed by others,
// lists, removal by name, startup pools and scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pool/object_pool.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::ObjectPool;

// Drives the pool through its static functions and checks the result by counts, parents, object
// identity and hook calls. The fixture registers two templates: Bullet carries this component,
// which counts creation and enable hooks, and BulletShell is a bare object. Most tests fill a
// pool, spawn from it, then recycle, destroy or remove, and look at which clones are idle and
// which are recorded as spawned. Destroying and loading a scene are followed by a Step before
// their effect is checked.
struct Hooks : engine::Component {
  static inline int created = 0;
  static inline int enabled = 0;
  void onCreate() override { ++created; }
  void onEnable() override { ++enabled; }
};

// Recycles every spawned object when it is disabled: a hook that calls back into the pool.
struct RecyclesAllWhenDisabled : engine::Component {
  void onDisable() override { ObjectPool::RecycleAll(); }
};

class Pools : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The counters are static and outlive a test, so each test starts them from zero.
    Hooks::created = Hooks::enabled = 0;
    app().scenes().registerScene("Level", [](engine::Application&) {});
    app().assets().registerTemplate("Bullet", [](engine::Application& a) {
      engine::SceneObject* root = a.world().createObject("Bullet");
      // A scale other than 1, so that a spawned clone with scale 1 shows that Spawn sets it and
      // does not keep the template's.
      root->transform().setLocalScale({2, 2, 2});
      root->addComponent<Hooks>();
      return root;
    });
    app().assets().registerTemplate(
        "BulletShell", [](engine::Application& a) { return a.world().createObject("BulletShell"); });
  }
  static engine::SceneObject& poolObject() { return ObjectPool::instance()->object(); }
};

TEST_F(Pools, AFilledPoolHoldsInactiveClonesWhoseHooksHaveNotRun) {
  ObjectPool::CreatePool("Bullet", 3);
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 3);
  EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
  EXPECT_EQ(poolObject().name(), "ObjectPool") << "made on first use";
  ASSERT_EQ(poolObject().childCount(), 3u);
  for (engine::SceneObject* clone : ObjectPool::GetPooled("Bullet")) {
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(clone->parent(), &poolObject());
    EXPECT_EQ(clone->name(), "Bullet(Clone)");
  }
  // The clones were made inactive, and the creation hook waits for an object's first activation.
  EXPECT_EQ(Hooks::created, 0);
  ObjectPool::CreatePool("Bullet", 5);
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 3) << "an existing pool is neither grown nor shrunk";
}

TEST_F(Pools, SpawnHandsOutTheOldestIdleCloneThenNewOnes) {
  ObjectPool::CreatePool("Bullet", 3);
  // Taken before the first spawn, while the three clones are still idle, to have their order to
  // compare with.
  const std::vector<engine::SceneObject*> made = ObjectPool::GetPooled("Bullet");
  engine::SceneObject* parent = engine::createObject("Bullets");
  std::vector<engine::SceneObject*> spawned;
  for (int i = 0; i < 4; ++i)
    spawned.push_back(ObjectPool::Spawn("Bullet", parent, engine::Vec3{float(i), 0, 0}));
  // The fourth spawn found the pool empty and got a new clone, so only the first three are
  // compared.
  EXPECT_EQ(std::vector<engine::SceneObject*>(spawned.begin(), spawned.begin() + 3), made)
      << "in creation order";
  EXPECT_EQ(ObjectPool::CountSpawned("Bullet"), 4);
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 0);
  for (engine::SceneObject* object : spawned) {
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->parent(), parent);
    EXPECT_TRUE(ObjectPool::IsSpawned(object));
    EXPECT_EQ(object->transform().localScale().x, 1.f) << "not the template's scale";
  }
  EXPECT_EQ(spawned[2]->transform().localPosition().x, 2.f);
  // Three pooled clones activated for the first time and one made on the spot.
  EXPECT_EQ(Hooks::created, 4);

  ObjectPool::Recycle(spawned[1]);
  EXPECT_FALSE(spawned[1]->activeSelf());
  EXPECT_EQ(spawned[1]->parent(), &poolObject());
  EXPECT_FALSE(ObjectPool::IsSpawned(spawned[1]));
  // It is the only idle clone at this point, so the pool must hand out this one and not make a
  // fifth.
  EXPECT_EQ(ObjectPool::Spawn("Bullet"), spawned[1]) << "the one recycled comes back";
  EXPECT_EQ(spawned[1]->parent(), nullptr) << "no parent: the scene root";
}

TEST_F(Pools, WithoutAPoolEverySpawnIsANewCloneThatRecyclingDestroys) {
  engine::SceneObject* loose = ObjectPool::Spawn("Bullet", engine::Vec3{1, 2, 3});
  ASSERT_NE(loose, nullptr);
  EXPECT_TRUE(loose->activeInHierarchy());
  EXPECT_FALSE(ObjectPool::IsSpawned(loose));
  EXPECT_EQ(ObjectPool::CountSpawned("Bullet"), 0);
  // The reference can be asked whether the object still lives; the bare pointer must not be used
  // once the object is destroyed.
  engine::Ref<engine::SceneObject> ref(loose);
  ObjectPool::Recycle(loose);
  Step();
  EXPECT_FALSE(ref.alive());
  EXPECT_EQ(ObjectPool::Spawn("NoSuchTemplate"), nullptr);
  ObjectPool::CreatePool("", 3);
  EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

// Spawning checks the name asked for against the template asked for last before it looks it up:
// names that differ from the last one in a single byte, at every place and for lengths that end in
// each of the compare's pieces, each find their own pool.
TEST_F(Pools, NamesThatDifferInOneByteFindTheirOwnPools) {
  for (size_t length = 1; length <= 9; ++length) {
    const std::string base(length, 'a');
    std::vector<std::string> names{base};
    // One variant for each place: length 3 gives aaa, then baa, aba and aab.
    for (size_t at = 0; at < length; ++at) {
      std::string variant = base;
      variant[at] = 'b';
      names.push_back(variant);
    }
    // The name is captured by value, since the registered function outlives this round's list of
    // names.
    for (const std::string& name : names)
      app().assets().registerTemplate(
          name, [name](engine::Application& a) { return a.world().createObject(name); });
    // One base clone for each variant, as the loop below spawns the base once before each of them;
    // at the end the base pool is used up exactly.
    ObjectPool::CreatePool(base, int(length));
    for (size_t i = 1; i < names.size(); ++i) ObjectPool::CreatePool(names[i], 1);
    ASSERT_EQ(ObjectPool::CountPooled(base), int(length));
    for (size_t i = 1; i < names.size(); ++i) {
      ASSERT_EQ(ObjectPool::CountPooled(names[i]), 1) << names[i];
      // Makes the base the name asked for last, so that the next spawn is compared with a name one
      // byte away.
      ASSERT_EQ(ObjectPool::Spawn(base)->name(), base + "(Clone)");
      const engine::SceneObject* spawned = ObjectPool::Spawn(names[i]);
      EXPECT_EQ(spawned->name(), names[i] + "(Clone)") << "asked right after " << base;
      // The name alone would not prove it, since a clone made anew bears the same one; the empty
      // pool shows that the idle clone was used.
      EXPECT_EQ(ObjectPool::CountPooled(names[i]), 0) << names[i] << ": its own clone was taken";
    }
    EXPECT_EQ(ObjectPool::CountSpawned(base), int(length));
  }
}

TEST_F(Pools, ObjectsDestroyedByOthersCountAsNone) {
  ObjectPool::CreatePool("Bullet", 2);
  engine::Ref<engine::SceneObject> idleVictim(ObjectPool::GetPooled("Bullet").front());
  engine::destroy(idleVictim.get());
  // The first of the two clones is destroyed, so this takes the second, and the next spawn has to
  // make a new one.
  engine::SceneObject* kept = ObjectPool::Spawn("Bullet");
  engine::SceneObject* spawnedVictim = ObjectPool::Spawn("Bullet");
  Step();
  EXPECT_FALSE(idleVictim.alive());
  EXPECT_NE(kept, idleVictim.get()) << "an idle clone that is gone is passed over";
  engine::destroy(spawnedVictim);
  Step();
  // Two were spawned and one of them destroyed; RecycleAll then has a single object to bring back.
  EXPECT_EQ(ObjectPool::CountSpawned("Bullet"), 1);
  ObjectPool::RecycleAll("Bullet");
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 1);
  EXPECT_EQ(ObjectPool::CountSpawned("Bullet"), 0);
}

// The pool finds its clones by object index: a new object given the index of a clone that was
// destroyed is neither spawned nor idle, and recycling it destroys it.
TEST_F(Pools, AnObjectGivenADeadClonesIndexIsNotTakenForIt) {
  ObjectPool::CreatePool("BulletShell", 1);
  engine::SceneObject* idle = ObjectPool::GetPooled("BulletShell").front();
  engine::SceneObject* spawned = ObjectPool::Spawn("BulletShell");
  ASSERT_EQ(spawned, idle);
  // A second pool, so that one of the destroyed clones is on record as spawned and the other as
  // idle.
  ObjectPool::CreatePool("Bullet", 1);
  engine::SceneObject* idleBullet = ObjectPool::GetPooled("Bullet").front();
  // Read now, as the objects cannot be asked once they are destroyed.
  const uint32_t spawnedIndex = spawned->index();
  const uint32_t idleIndex = idleBullet->index();
  engine::destroy(spawned);
  engine::destroy(idleBullet);
  Step();
  std::vector<engine::SceneObject*> made;
  // Four objects for two freed indices, so the test need not know in which order indices are given
  // out again.
  for (int i = 0; i < 4; ++i) made.push_back(engine::createObject("New" + std::to_string(i)));
  engine::SceneObject* atSpawned = nullptr;
  engine::SceneObject* atIdle = nullptr;
  for (engine::SceneObject* object : made) {
    if (object->index() == spawnedIndex) atSpawned = object;
    if (object->index() == idleIndex) atIdle = object;
  }
  ASSERT_NE(atSpawned, nullptr) << "the freed index is given again";
  ASSERT_NE(atIdle, nullptr);
  EXPECT_FALSE(ObjectPool::IsSpawned(atSpawned));
  EXPECT_EQ(ObjectPool::CountSpawned("BulletShell"), 0);
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 0);
  // The pool's one idle record belongs to a dead clone, so it must be dropped and a new clone
  // made, although a living object now has that index.
  engine::SceneObject* fresh = ObjectPool::Spawn("Bullet");
  EXPECT_NE(fresh, atIdle) << "a new clone, not the object at the dead one's index";
  EXPECT_EQ(fresh->name(), "Bullet(Clone)");
  engine::Ref<engine::SceneObject> stranger(atSpawned);
  ObjectPool::Recycle(atSpawned);
  Step();
  EXPECT_FALSE(stranger.alive()) << "not the pool's: destroyed";
}

// A spawned object that the game moved under an inactive parent goes back without its hooks
// running: it is inactive before and after.
TEST_F(Pools, RecyclingAnObjectUnderAnInactiveParentRunsNoHooks) {
  ObjectPool::CreatePool("Bullet", 1);
  engine::SceneObject* hidden = engine::createObject("Hidden");
  hidden->setActive(false);
  engine::SceneObject* spawned = ObjectPool::Spawn("Bullet");
  EXPECT_EQ(Hooks::enabled, 1);
  // The object is still switched on itself but inactive through its parent. If it were moved under
  // an active parent before being switched off, onEnable would run again and the count would be 2.
  spawned->setParent(hidden);
  ObjectPool::Recycle(spawned);
  EXPECT_EQ(Hooks::enabled, 1) << "not enabled on its way back";
  EXPECT_FALSE(spawned->activeSelf());
  EXPECT_EQ(spawned->parent(), &poolObject());
  EXPECT_EQ(ObjectPool::Spawn("Bullet"), spawned);
  EXPECT_EQ(Hooks::enabled, 2);
}

TEST_F(Pools, RecycleAllGoesInSpawnOrderAndSurvivesHooksThatRecycleToo) {
  // A pool with no clones is still a pool: its spawns are recorded and can be recycled, unlike
  // those of a template without one.
  ObjectPool::CreatePool("Bullet", 0);
  std::vector<engine::SceneObject*> spawned;
  for (int i = 0; i < 3; ++i) spawned.push_back(ObjectPool::Spawn("Bullet"));
  // Added to the first object only. Disabling it starts a second RecycleAll inside the first,
  // which finds the other two still spawned.
  spawned[0]->addComponent<RecyclesAllWhenDisabled>();
  ObjectPool::RecycleAll();
  // Comparing whole lists also catches an object filed twice, once by the inner call and once by
  // the outer.
  EXPECT_EQ(ObjectPool::GetPooled("Bullet"), spawned) << "idle in the order they were spawned";
  EXPECT_EQ(ObjectPool::CountSpawned("Bullet"), 0);
}

TEST_F(Pools, ListsAreClearedAppendedOrMadeAsAsked) {
  ObjectPool::CreatePool("Bullet", 2);
  engine::SceneObject* marker = engine::createObject("Marker");
  std::vector<engine::SceneObject*> list{marker};
  // True appends: the marker stays in front and the two idle clones follow. False, further down,
  // empties the list first, so the marker goes.
  ObjectPool::GetPooled("Bullet", list, true);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.front(), marker);
  ObjectPool::GetPooled("Bullet", list, false);
  EXPECT_EQ(list.size(), 2u);
  ObjectPool::Spawn("Bullet");
  std::vector<Hooks*> hooks;
  // With a component type the list holds that component of each spawned object, not the object.
  ObjectPool::GetSpawned<Hooks>("Bullet", hooks, false);
  ASSERT_EQ(hooks.size(), 1u);
  EXPECT_NE(hooks.front(), nullptr);
  EXPECT_NE(ObjectPool::Spawn<Hooks>("Bullet", engine::Vec3{0, 0, 0}), nullptr);
}

TEST_F(Pools, RemovePooledByNameDropsMatchingClonesAndPoolsAfterAMoment) {
  ObjectPool::CreatePool("Bullet", 2);
  ObjectPool::CreatePool("BulletShell", 1);
  engine::SceneObject* out = ObjectPool::Spawn("Bullet");
  // One Bullet is out, so the idle clones are one Bullet and one BulletShell.
  EXPECT_EQ(ObjectPool::GetPooledByName("Bullet").size(), 2u)
      << "the names contain it: Bullet and BulletShell";
  ObjectPool::RemovePooledByName("Shell");
  // One frame is about 0.017 s, less than the delay, so nothing may be gone yet.
  Step();
  EXPECT_EQ(ObjectPool::CountPooled("BulletShell"), 1) << "0.05 s later";
  Advance(0.1);
  EXPECT_TRUE(log().contains("--RemovePooledByName 'Shell' realObj: 1   poolObj: 1"));
  EXPECT_EQ(ObjectPool::CountPooled("BulletShell"), 0);
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 1);

  ObjectPool::RemovePooledByName("Bullet");
  Advance(0.1);
  // The shell went in the round before, so just one idle clone and one pool match now. The spawned
  // Bullet is not counted.
  EXPECT_TRUE(log().contains("--RemovePooledByName 'Bullet' realObj: 1   poolObj: 1"));
  EXPECT_TRUE(ObjectPool::IsSpawned(out)) << "spawned objects stay recorded";
  // Its template has no pool any more, so the object is switched off and put under the pool
  // object, but no count includes it.
  ObjectPool::Recycle(out);
  EXPECT_FALSE(out->activeSelf());
  EXPECT_EQ(out->parent(), &poolObject()) << "under the pool, in no list";
  EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST_F(Pools, ASpawnedObjectOfARemovedPoolJoinsThePoolMadeAnew) {
  ObjectPool::CreatePool("Bullet", 1);
  engine::SceneObject* out = ObjectPool::Spawn("Bullet");
  ObjectPool::RemovePooledByName("Bullet");
  Advance(0.1);
  EXPECT_EQ(ObjectPool::CountSpawned("Bullet"), 1) << "still recorded under its template";
  // Empty, so that the clone found idle below can only be the recycled one.
  ObjectPool::CreatePool("Bullet", 0);
  // The object goes to the pool its template has now, not to the one it was spawned from.
  ObjectPool::Recycle(out);
  EXPECT_EQ(ObjectPool::GetPooled("Bullet"), std::vector<engine::SceneObject*>{out});
  EXPECT_EQ(ObjectPool::Spawn("Bullet"), out);
}

// Enough clones destroyed by others, idle and spawned, that the records of the dead are dropped on
// the way: the counts and the objects handed out stay those of the living.
TEST_F(Pools, ManyClonesDestroyedByOthersLeaveCountsRight) {
  ObjectPool::CreatePool("BulletShell", 150);
  std::vector<engine::SceneObject*> spawned;
  // Leaves 100 spawned and 50 idle.
  for (int i = 0; i < 100; ++i) spawned.push_back(ObjectPool::Spawn("BulletShell"));
  // Every second one of the 100 is destroyed, which leaves 50 spawned.
  for (int i = 0; i < 100; i += 2) engine::destroy(spawned[size_t(i)]);
  const std::vector<engine::SceneObject*> idle = ObjectPool::GetPooled("BulletShell");
  // Indices 0, 5 and so on up to 45 are ten of the 50 idle clones, which leaves 40.
  for (size_t i = 0; i < idle.size(); i += 5) engine::destroy(idle[i]);
  Step();
  EXPECT_EQ(ObjectPool::CountSpawned("BulletShell"), 50);
  EXPECT_EQ(ObjectPool::CountPooled("BulletShell"), 40);
  std::vector<engine::Ref<engine::SceneObject>> more;
  // The first 40 spawns use up the living idle clones and the other 160 are made new. With the 50
  // still out, that makes 250 spawned.
  for (int i = 0; i < 200; ++i) more.emplace_back(ObjectPool::Spawn("BulletShell"));
  for (const auto& ref : more) {
    // A record of a dead clone handed out by mistake would fail here.
    ASSERT_TRUE(ref.alive());
    EXPECT_TRUE(ObjectPool::IsSpawned(ref.get()));
  }
  EXPECT_EQ(ObjectPool::CountSpawned("BulletShell"), 250);
  ObjectPool::RecycleAll("BulletShell");
  EXPECT_EQ(ObjectPool::CountPooled("BulletShell"), 250);
  EXPECT_EQ(ObjectPool::CountSpawned("BulletShell"), 0);
}

TEST_F(Pools, StartupPoolsAreBuiltOnceAtTheChosenMoment) {
  auto makePool = [](ObjectPool::StartupPoolMode mode) {
    engine::SceneObject* object = engine::createObject("Pool");
    object->setActive(false);  // the settings are in place before its creation hook runs
    auto* pool = object->addComponent<ObjectPool>();
    pool->startupPoolMode = mode;
    pool->startupPools = {{2, "Bullet"}};
    object->setActive(true);
    return pool;
  };
  // In this mode neither activation nor a frame passing builds the pools; that takes the explicit
  // call below.
  makePool(ObjectPool::StartupPoolMode::CallManually);
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 0);
  Step();
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 0);
  ObjectPool::CreateStartupPools();
  // The second call must change nothing: the count stays 2 and does not become 4.
  ObjectPool::CreateStartupPools();
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 2);

  // Loading a scene takes the pool object with it, so the next mode starts with no pool.
  engine::loadScene("Level");
  Step();
  EXPECT_EQ(ObjectPool::CountAllPooled(), 0) << "the pool went with its scene";
  makePool(ObjectPool::StartupPoolMode::Awake);
  // Checked without a Step: in this mode the pools are built while the object is being activated.
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 2);
  engine::loadScene("Level");
  Step();
  makePool(ObjectPool::StartupPoolMode::Start);
  // Still none after activation; in this mode they come with the next frame.
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 0);
  Step();
  EXPECT_EQ(ObjectPool::CountPooled("Bullet"), 2);
}

}  // namespace
