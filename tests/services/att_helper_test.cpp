// The start of ad-revenue tracking: once per run, with its line once, while every run still lasts 0.1 s;
// a component set to check at creation starts it there.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "sdk/sdks.h"
#include "services/attribution/att_helper.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::ATTHelper;

class AttributionStart : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, because creating the host object needs the application it
    // starts.
    AppFixture::SetUp();
    host = engine::createObject("Host")->addComponent<Host>();
  }
  sdk::SimulatedAttribution& attribution() {
    return app().service<sdk::Sdks>().standIns().simulatedAttribution();
  }
  // An empty component whose only use is to own the routines, so they need no ATTHelper in the
  // scene.
  struct Host : engine::Component {};
  Host* host = nullptr;
};

TEST_F(AttributionStart, TwoRunsStartTheTrackingOnceAndEachLastsATenthOfASecond) {
  engine::RoutineHandle first = host->startRoutine(ATTHelper::DOCheckATT());
  // No frame has passed, so the routine runs up to its first wait inside startRoutine.
  EXPECT_TRUE(ATTHelper::isAppsFlyerAdRevenueStarted);
  EXPECT_EQ(attribution().trackingStarts(), 1);
  // 0.08 s is short of the 0.1 s wait and 0.12 s is past it, which brackets the length without
  // depending on exact frame times.
  Advance(0.08);
  EXPECT_TRUE(first.isRunning());
  Advance(0.04);
  EXPECT_FALSE(first.isRunning());
  engine::RoutineHandle second = host->startRoutine(ATTHelper::DOCheckATT());
  Advance(0.08);
  EXPECT_TRUE(second.isRunning());
  Advance(0.04);
  EXPECT_FALSE(second.isRunning());
  EXPECT_EQ(attribution().trackingStarts(), 1);
  EXPECT_EQ(log().count("[ATTHelper] AppsFlyerAdRevenue Start"), 1);
}

TEST_F(AttributionStart, AComponentSetToCheckAtCreationStartsItThere) {
  {
    // The scope holds back the component's awake step until it closes, leaving time to set
    // checkAtAwake after addComponent.
    engine::ConstructionScope scope(world());
    engine::createObject("ATT")->addComponent<ATTHelper>()->checkAtAwake = true;
    EXPECT_FALSE(ATTHelper::isAppsFlyerAdRevenueStarted);
  }
  EXPECT_TRUE(ATTHelper::isAppsFlyerAdRevenueStarted);
  engine::createObject("Plain")->addComponent<ATTHelper>();
  host->startRoutine(ATTHelper::DOCheckATT());
  EXPECT_EQ(attribution().trackingStarts(), 1);
  // The flag is static and would outlive the application if the restart did not clear it.
  restartApp();
  EXPECT_FALSE(ATTHelper::isAppsFlyerAdRevenueStarted);
}

}  // namespace
