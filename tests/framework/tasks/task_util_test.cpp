// Task utilities: delayed calls on real and scaled time, the first-time flag across restarts, typed
// preferences, the coin flip, random picks and the transform reset.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "framework/tasks/extension_util.h"
#include "framework/tasks/task_util.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::ExtensionUtil;
using gunsim::TaskUtil;

// Exercises static helpers that lean on the running app: delayed calls attached to a component,
// values kept in preferences, random choice and a transform reset. Delays are tested by moving
// time with Advance(), just short of the due moment and then just past it. Preferences are
// written, the app is restarted and they are read again. Random results are checked with limits
// wide enough that a fair generator practically never fails them.
class Tasks : public testing_support::AppFixture {
 protected:
  // An empty component, there because a delayed call needs one to belong to.
  struct Host : engine::Component {};
  // Made on first use and reused afterwards, so the calls scheduled within a test share one owner.
  Host* host() {
    if (!host_) host_ = engine::createObject("Host")->addComponent<Host>();
    return host_.get();
  }
  engine::Ref<Host> host_;
};

TEST_F(Tasks, ScheduleCountsRealTimeAndTheScaledFormWaitsForTheTimeScale) {
  int real = 0, scaled = 0, withObject = 0;
  // Set before scheduling, so real and scaled time part from the start: 1.9 + 0.2 = 2.1 s passes
  // the 2 s delay in real time while scaled time stays at 0.
  engine::Time::setTimeScale(0);
  TaskUtil::Schedule(
      *host(), [&] { ++real; }, 2.f);
  TaskUtil::Schedule(
      *host(), [&](const std::any& ob) { withObject = std::any_cast<int>(ob); }, 2.f, std::any(7));
  TaskUtil::ScheduleWithTimeScale(
      *host(), [&] { ++scaled; }, 2.f);
  Advance(1.9);
  EXPECT_EQ(real, 0);
  Advance(0.2);
  EXPECT_EQ(real, 1) << "2 s of real time with the time scale at 0";
  EXPECT_EQ(withObject, 7);
  Advance(5);
  EXPECT_EQ(scaled, 0) << "scaled time stands still";
  // The scaled delay starts counting only now. The 7.1 s that went by at scale 0 count for
  // nothing, so it again takes 1.9 + 0.2 s.
  engine::Time::setTimeScale(1);
  Advance(1.9);
  EXPECT_EQ(scaled, 0);
  Advance(0.2);
  EXPECT_EQ(scaled, 1);
}

TEST_F(Tasks, AScheduledCallDiesWithItsHost) {
  int ran = 0;
  TaskUtil::Schedule(
      *host(), [&] { ++ran; }, 0.5f);
  // Deactivating the host is enough to drop the call; the 1 s that follows is twice its delay.
  host()->object().setActive(false);
  Advance(1);
  EXPECT_EQ(ran, 0) << "deactivated before the delay ended";
  host()->object().setActive(true);
  TaskUtil::Schedule(
      *host(), [&] { ++ran; }, 0.5f);
  engine::destroy(&host()->object());
  Advance(1);
  EXPECT_EQ(ran, 0);
}

TEST_F(Tasks, CheckKeyOneIsTrueOnceEvenAcrossARestart) {
  EXPECT_TRUE(TaskUtil::CheckKeyOne("tutorial"));
  EXPECT_FALSE(TaskUtil::CheckKeyOne("tutorial"));
  restartApp();
  EXPECT_FALSE(TaskUtil::CheckKeyOne("tutorial"));
  // The flag is an integer preference under the same key, so CheckKeyOne and SetInt on one name
  // would affect each other.
  EXPECT_EQ(TaskUtil::GetInt("tutorial"), 1);
  EXPECT_TRUE(TaskUtil::CheckKeyOne("other"));
}

TEST_F(Tasks, TypedPreferencesKeepTheirValuesAndDefaults) {
  EXPECT_EQ(TaskUtil::GetInt("coins"), 0);
  EXPECT_EQ(TaskUtil::GetInt("coins", 5), 5);
  EXPECT_EQ(TaskUtil::GetFloat("volume"), 0.f);
  EXPECT_EQ(TaskUtil::GetString("name"), "");
  TaskUtil::SetInt("coins", 12);
  TaskUtil::SetFloat("volume", 0.25f);
  TaskUtil::SetString("name", "Zem");
  restartApp();
  // The default 5 is used only while the key is missing; the stored 12 wins.
  EXPECT_EQ(TaskUtil::GetInt("coins", 5), 12);
  EXPECT_FLOAT_EQ(TaskUtil::GetFloat("volume"), 0.25f);
  EXPECT_EQ(TaskUtil::GetString("name"), "Zem");
  EXPECT_EQ(TaskUtil::Convert(-42), "-42");
}

TEST_F(Tasks, TheCoinFlipGivesBothSides) {
  int heads = 0;
  for (int i = 0; i < 400; ++i) heads += TaskUtil::Tdz() ? 1 : 0;
  // A fair coin gives 200 heads in 400 with a standard deviation of 10, so both limits lie six
  // deviations away.
  EXPECT_GT(heads, 140);
  EXPECT_LT(heads, 260);
}

TEST_F(Tasks, PickARandomOfOneElementAndOfNone) {
  const std::vector<int> one{42};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ExtensionUtil::PickARandom(one), 42);
  const std::array<int, 3> three{1, 2, 3};
  // Four counters let the values 1 to 3 serve as indexes directly; slot 0 stays unused. With an
  // even choice, the chance that a given value is missing after 60 picks is (2/3)^60, about 3 in
  // 100 billion.
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 60; ++i) ++seen[size_t(ExtensionUtil::PickARandom(three))];
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  try {
    ExtensionUtil::PickARandom(std::span<const int>());
    FAIL() << "no error raised";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "The array get random need count > 0");
  }
  try {
    // An empty vector raises the same exception type as an empty span, but its text says "list"
    // where the other says "array".
    ExtensionUtil::PickARandom(std::vector<int>());
    FAIL() << "no error raised";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "The list get random need count > 0");
  }
}

TEST_F(Tasks, ResetTransformPutsTheObjectAtTheWorldOrigin) {
  engine::SceneObject* parent = engine::createObject("Parent");
  // The moved and turned parent tells a world reset from a local one: clearing only the local
  // values would leave the child at (5, 0, 0), turned by 90 degrees.
  parent->transform().setPosition({5, 0, 0});
  parent->transform().setEulerAngles({0, 0, 90});
  auto* child = engine::createObject("Child", parent)->addComponent<Host>();
  child->object().transform().setLocalPosition({1, 2, 3});
  child->object().transform().setLocalScale({2, 2, 2});
  ExtensionUtil::ResetTransform(*child);
  const engine::Vec3 world = child->object().transform().position();
  EXPECT_NEAR(world.x, 0, 1e-4);
  EXPECT_NEAR(world.y, 0, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-4);
  const engine::Vec3 scale = child->object().transform().localScale();
  EXPECT_EQ(scale.x, 1);
  EXPECT_EQ(scale.y, 1);
  EXPECT_EQ(scale.z, 1);
  const float z = child->object().transform().eulerAngles().z;
  // A tiny negative rotation reads as just under 360, so both ends of the circle count as zero.
  EXPECT_TRUE(z < 1e-3f || z > 360 - 1e-3f) << z;
}

}  // namespace
