// Weak handles: null once the target is destroyed, identity comparison, safe tests from threads.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/statics.h"
#include "tests/support/app_fixture.h"

namespace {

// Holds weak handles to components and checks what they report once the target is destroyed,
// including when another thread is asking. Destruction is requested first and takes effect during
// the following Step, so the handles are read after it. The last test checks that restarting the
// application resets registered static state.
class Handles : public testing_support::AppFixture {};

struct Thing : engine::Component {};

TEST_F(Handles, ReadNullOnceDestroyedAndCompareByIdentity) {
  auto* a = engine::createObject("A")->addComponent<Thing>();
  auto* b = engine::createObject("B")->addComponent<Thing>();
  engine::Ref<Thing> ra(a), ra2(a), rb(b);
  engine::Ref<engine::Component> asBase(ra);
  EXPECT_TRUE(ra == ra2);
  EXPECT_FALSE(ra == rb);
  // Handles of base and derived type compare equal when they refer to the same component.
  EXPECT_TRUE(asBase == ra);
  engine::destroy(&a->object());
  Step();
  EXPECT_EQ(ra.get(), nullptr);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_FALSE(static_cast<bool>(asBase));
  EXPECT_TRUE(rb.alive());
}

TEST_F(Handles, AliveTestIsSafeFromAnotherThread) {
  auto* a = engine::createObject("A")->addComponent<Thing>();
  engine::Ref<Thing> ref(a);
  std::atomic<bool> sawDead{false};
  std::thread watcher([&] {
    // The loop is bounded so that the thread ends even if it never sees the object die. What it
    // saw depends on timing and is not asserted; the firm check follows the join.
    for (int i = 0; i < 1'000'000 && !sawDead; ++i)
      if (!ref.alive()) sawDead = true;
  });
  engine::destroy(&a->object());
  Step();
  watcher.join();
  EXPECT_FALSE(ref.alive());
}

TEST_F(Handles, ShutdownResetsRegisteredClassWideState) {
  static int counter = 0;
  // A function-local static is initialised once, so the reset is registered a single time even if
  // the test body runs repeatedly.
  static const bool registered = engine::registerStaticReset([] { counter = 0; });
  (void)registered;
  counter = 5;
  restartApp();
  EXPECT_EQ(counter, 0);
}

}  // namespace
