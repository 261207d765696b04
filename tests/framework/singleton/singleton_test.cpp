// The singleton family: which object wins, what duplicates do, scene loads and reads after shutdown.
#include <gtest/gtest.h>

#include "framework/singleton/lazy_singleton.h"
#include "framework/singleton/singleton.h"
#include "tests/support/app_fixture.h"

namespace {

// Checks six singleton bases for which component ends up as the instance and when it is given up.
// The tests put components on scene objects with make(), read the static Instance(), then destroy
// the object, load another scene or quit. Destruction and scene loads take effect in a later
// Step(), so a test acts, steps and only then looks for what should be gone. The bases part ways
// after destruction: a LazySingleton read gives null and a warning, while a SimpleSingleton read
// makes a new object. Because the instances are static, quitting and restarting the app are
// covered too.
struct Plain : gunsim::StaticInstance<Plain> {};
struct Single : gunsim::Singleton<Single> {};
struct Kept : gunsim::PersistentSingleton<Kept> {};
struct Lazy : gunsim::LazySingleton<Lazy> {};
struct KeptLazy : gunsim::PersistentLazySingleton<KeptLazy> {};
struct Simple : gunsim::SimpleSingleton<Simple> {};

// Counts frames in a routine that never ends by itself, so a routine wrongly stopped shows up as a
// count that is too low.
struct Ticker : gunsim::Singleton<Ticker> {
  int ticks = 0;
  engine::Routine tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

// Scene A is empty, so root counts see only what a test made. Loading B both ends the current
// scene and makes a second Kept, which sets a copy against the surviving instance.
class Singletons : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().scenes().registerScene("A", [](engine::Application&) {});
    app().scenes().registerScene(
        "B", [](engine::Application&) { engine::createObject("KeptCopy")->addComponent<Kept>(); });
    app().scenes().loadSceneNow("A");
  }
  template <class T>
  T* make(const char* name) {
    return engine::createObject(name)->addComponent<T>();
  }
};

TEST_F(Singletons, StaticInstanceLatestWinsAndOnlyItsDestructionClears) {
  Plain* first = make<Plain>("P1");
  Plain* second = make<Plain>("P2");
  EXPECT_EQ(Plain::Instance(), second);
  // The older object goes first: its destruction must not clear the pointer, which by now belongs
  // to the second.
  engine::destroy(&first->object());
  Step();
  EXPECT_EQ(Plain::Instance(), second);
  engine::destroy(&second->object());
  Step();
  EXPECT_EQ(Plain::Instance(), nullptr);
}

TEST_F(Singletons, SingletonDuplicateRemovesItsObjectByTheEndOfTheFrame) {
  Single* first = make<Single>("S1");
  // The duplicate is held by Ref because Step() destroys it; a raw pointer would dangle when its
  // end is checked.
  engine::Ref<engine::SceneObject> duplicate(&make<Single>("S2")->object());
  EXPECT_EQ(Single::Instance(), first);
  Step();
  EXPECT_FALSE(duplicate.alive());
  EXPECT_EQ(Single::Instance(), first);
}

TEST_F(Singletons, DestroyingADuplicateNeverStopsTheInstance) {
  Ticker* ticker = make<Ticker>("T1");
  (void)ticker->startRoutine(ticker->tick());
  make<Ticker>("T2");
  Step(3);
  EXPECT_EQ(Ticker::Instance(), ticker);
  // One increment when the routine starts and one in each of the three frames make 4. A duplicate
  // that stopped the instance's routines on its way out would leave fewer.
  EXPECT_EQ(ticker->ticks, 4);
}

TEST_F(Singletons, SetActiveActsOnTheInstanceWhicheverObjectItIsCalledOn) {
  Single* first = make<Single>("S1");
  Single* duplicate = make<Single>("S2");
  // This must come before the first Step(), while the duplicate still exists. The call is passed
  // on to the instance, so it is the first object that turns inactive.
  duplicate->SetActive(false);
  EXPECT_FALSE(first->object().activeSelf());
  Step();
  engine::destroy(&first->object());
  Step();
  // Built on the stack without a scene object, so SetActive must return without touching an object
  // of its own.
  Single orphan;  // no live instance: nothing happens
  orphan.SetActive(true);
  EXPECT_EQ(Single::Instance(), nullptr);
}

TEST_F(Singletons, PersistentSingletonSurvivesLoadsAndLaterCopiesRemoveThemselves) {
  Kept* first = make<Kept>("Kept");
  engine::loadScene("B");
  // One frame carries out the load; the second gives the copy made by scene B time to remove
  // itself.
  Step(2);
  EXPECT_EQ(Kept::Instance(), first);
  EXPECT_EQ(engine::find("KeptCopy"), nullptr);
  EXPECT_NE(engine::find("Kept"), nullptr);
}

TEST_F(Singletons, PersistentSingletonDuplicateKeepsNothingAcrossLoads) {
  make<Kept>("Kept");
  engine::SceneObject* holder = engine::createObject("Holder");
  // The copy sits on a child so that its root is a different object. Had the losing copy marked
  // that root as kept, Holder would outlive the load.
  engine::Ref<engine::SceneObject> duplicate(
      &engine::createObject("Copy", holder)->addComponent<Kept>()->object());
  EXPECT_FALSE(holder->keptAcrossLoads()) << "the losing copy marks nothing";
  engine::loadScene("A");
  Step(2);
  EXPECT_FALSE(duplicate.alive());
  EXPECT_EQ(engine::find("Holder"), nullptr) << "the copy's root ends with its scene";
  EXPECT_NE(engine::find("Kept"), nullptr);
}

TEST_F(Singletons, SingletonEndsWithItsScene) {
  make<Single>("S1");
  engine::loadScene("B");
  Step();
  EXPECT_EQ(Single::Instance(), nullptr);
}

TEST_F(Singletons, LazySingletonMadeOnceOnFirstReadAndKept) {
  Lazy* made = Lazy::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Lazy::Instance(), made);
  // An object made by a read is named after its type, namespace included, so moving Lazy to
  // another namespace changes this text.
  EXPECT_EQ(made->object().name(), "(anonymous namespace)::Lazy");
  EXPECT_EQ(world().rootCount(), 1u);
  engine::loadScene("B");
  Step();
  EXPECT_EQ(Lazy::Instance(), made);
}

TEST_F(Singletons, LazySingletonAfterDestructionWarnsAndNewCopiesDestroyThemselves) {
  Lazy* made = Lazy::Instance();
  engine::destroy(&made->object());
  Step();
  // Both reads return null and each logs its own warning, hence the count of 2 below. Another read
  // before that check would change it.
  EXPECT_EQ(Lazy::Instance(), nullptr);
  EXPECT_EQ(Lazy::Instance(), nullptr);
  EXPECT_EQ(log().count(gunsim::kSingletonDestroyedWarning), 2);
  engine::Ref<engine::SceneObject> late(&make<Lazy>("Late")->object());
  Step();
  EXPECT_FALSE(late.alive());
}

// A read during the quit (from a quit or destruction hook) or after it gets null and makes no object
// that would outlive the quit's destruction of everything.
struct ReadsLazyWhileQuitting : engine::Component {
  // Borrowed from the test, which must set it before quitting and keep the vector alive until both
  // hooks have run.
  std::vector<Lazy*>* seen = nullptr;
  void onApplicationQuit() override { seen->push_back(Lazy::Instance()); }
  void onDestroy() override { seen->push_back(Lazy::Instance()); }
};

TEST_F(Singletons, LazySingletonReadWhileQuittingMakesNothing) {
  std::vector<Lazy*> seen;
  make<ReadsLazyWhileQuitting>("Reader")->seen = &seen;
  app().quit();
  EXPECT_EQ(seen, (std::vector<Lazy*>{nullptr, nullptr}));
  EXPECT_EQ(Lazy::Instance(), nullptr) << "after the quit too";
  EXPECT_EQ(engine::findObjectOfType<Lazy>(true), nullptr);
  EXPECT_EQ(world().rootCount(), 0u);
  // Two hook reads and the Instance() call in the check above make 3 warnings.
  EXPECT_EQ(log().count(gunsim::kSingletonDestroyedWarning), 3);
}

TEST_F(Singletons, LazySingletonAliveAtQuitStaysReadableByEarlierQuitHooks) {
  std::vector<Lazy*> seen;
  make<ReadsLazyWhileQuitting>("Reader")->seen = &seen;
  Lazy* made = Lazy::Instance();
  app().quit();
  ASSERT_EQ(seen.size(), 2u);
  // Only the reading from the quit hook is compared; the one from onDestroy is counted but its
  // value is left open.
  EXPECT_EQ(seen[0], made) << "the quit hooks run before anything is destroyed";
  EXPECT_EQ(Lazy::Instance(), nullptr);
}

TEST_F(Singletons, LazySingletonStateIsFreshAfterARestart) {
  // The read makes an instance for the quit to destroy; without it the destroyed flag would not be
  // put to the test.
  Lazy::Instance();
  restartApp();  // quit destroys the instance and sets the flag; shutdown clears it
  EXPECT_NE(Lazy::Instance(), nullptr);
}

TEST_F(Singletons, PersistentLazyKeepsOnlyWhatTheFirstReadMade) {
  // A component added by hand becomes the instance, and reading it neither makes another nor marks
  // it as kept.
  KeptLazy* byHand = make<KeptLazy>("ByHand");
  EXPECT_EQ(KeptLazy::Instance(), byHand);
  EXPECT_FALSE(byHand->object().keptAcrossLoads());
  auto* host = engine::createObject("Host");
  struct Other : engine::Component {};
  host->addComponent<Other>();
  // The Ref follows the component, not its object, since here a duplicate removes only itself and
  // leaves Host with its other component.
  engine::Ref<KeptLazy> duplicate(host->addComponent<KeptLazy>());
  Step();
  EXPECT_FALSE(duplicate.alive());
  EXPECT_NE(host->getComponent<Other>(), nullptr);  // only the component went
}

TEST_F(Singletons, PersistentLazyMadeByReadIsKept) {
  KeptLazy* made = KeptLazy::Instance();
  EXPECT_TRUE(made->object().keptAcrossLoads());
}

TEST_F(Singletons, SimpleSingletonLatestWinsAndRemakesAfterDestruction) {
  Simple* first = Simple::Instance();
  Simple* second = make<Simple>("Second");
  EXPECT_EQ(Simple::Instance(), second);
  // A Ref tells that the old instance is dead. Comparing pointers would not do, as a new component
  // may be given the same address.
  engine::Ref<Simple> old(second);
  engine::destroy(&second->object());
  Step();
  EXPECT_FALSE(old.alive());
  Simple* fresh = Simple::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->object().name(), "(anonymous namespace)::Simple");
  (void)first;
}

TEST_F(Singletons, QuitClearsStaticInstances) {
  make<Plain>("P");
  // Being kept across loads does not protect an object from the quit, so both kinds end up null.
  make<Kept>("K");
  app().quit();
  EXPECT_EQ(Plain::Instance(), nullptr);
  EXPECT_EQ(Kept::Instance(), nullptr);
}

}  // namespace
