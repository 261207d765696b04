// Scenes by name, replacing loads, asynchronous loads and objects kept across loads.
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"
#include "tests/support/app_fixture.h"

namespace {

// Registers two scenes whose builders each create one object with a probe, then checks which
// objects, scene name and journal entries a load leaves behind. loadSceneNow sets the starting
// scene at once, while loadScene and loadSceneAsync make a request that a later Step carries out.
// Probes write their hooks to the shared journal, which a test clears just before the part it
// examines.
class Scenes : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().scenes().registerScene("First", [this](engine::Application&) {
      engine::createObject("FirstObject")->addComponent<core_tests::Probe>(journal, "first");
    });
    app().scenes().registerScene("Second", [this](engine::Application&) {
      engine::createObject("SecondObject")->addComponent<core_tests::Probe>(journal, "second");
    });
  }
  core_tests::Journal journal;
};

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  app().scenes().loadSceneNow("First");
  EXPECT_EQ(engine::activeSceneName(), "First");
  Step();
  // Drops the entries from First's creation and first frame, so the comparison below covers the
  // load frame alone.
  journal.clear();
  EXPECT_TRUE(engine::loadScene("Second"));
  // The request alone removes nothing; the old scene still gets its update and late update in the
  // coming frame.
  EXPECT_NE(engine::find("FirstObject"), nullptr);
  Step();
  EXPECT_EQ(engine::find("FirstObject"), nullptr);
  EXPECT_NE(engine::find("SecondObject"), nullptr);
  EXPECT_EQ(engine::activeSceneName(), "Second");
  // The old scene's objects go before the new scene's creation hooks.
  EXPECT_EQ(journal, (core_tests::Journal{"first:update", "first:late", "first:disable", "first:destroy",
                                          "second:create", "second:enable"}));
}

TEST_F(Scenes, UnknownNameWritesTheMessageAndLoadsNothing) {
  app().scenes().loadSceneNow("First");
  EXPECT_FALSE(engine::loadScene("Nowhere"));
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, engine::SceneManager::kUnknownSceneMessage));
  EXPECT_EQ(engine::loadSceneAsync("Nowhere"), nullptr);
  Step(3);
  EXPECT_EQ(engine::activeSceneName(), "First");
  EXPECT_NE(engine::find("FirstObject"), nullptr);
}

TEST_F(Scenes, AsyncLoadHoldsAtPointNineUntilActivationIsAllowed) {
  app().scenes().loadSceneNow("First");
  auto load = engine::loadSceneAsync("Second");
  ASSERT_NE(load, nullptr);
  // Cleared before any frame runs, since otherwise the load could finish within the five steps
  // below.
  load->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(load->progress(), 0.f);
  Step(5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(engine::activeSceneName(), "First");
  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.f);
  EXPECT_EQ(engine::activeSceneName(), "Second");
}

TEST_F(Scenes, KeptObjectsSurviveLoadsWithoutDestructionHooks) {
  app().scenes().loadSceneNow("First");
  auto* kept = engine::createObject("Kept");
  auto* child = engine::createObject("Child", kept);
  child->addComponent<core_tests::Probe>(journal, "kept");
  engine::dontDestroyOnLoad(child);  // marks the root
  journal.clear();
  engine::loadScene("Second");
  Step();
  // Comparing pointers shows that this very object is still there; finding it by path shows that
  // its parent came along.
  EXPECT_EQ(engine::find("Kept/Child"), child);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept:destroy"), 0);
}

}  // namespace
