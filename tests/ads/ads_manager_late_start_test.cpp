// Starting the ads after consent came late: when the ads never started in this run the manager starts
// them once, without the splash slots and with one pacing condition; otherwise it only asks an
// uninitialised provider to start its SDK again.
#include <gtest/gtest.h>

#include "tests/ads/ads_manager_fixture.h"

namespace {

using gunsim::AdvertisingModules;

class AdsLateStart : public ads_testing::AdsManagerFixture {};

TEST_F(AdsLateStart, AdsNeverStartedRunTheFullStartOnceWithoutTheSplashSlots) {
  manager->InititalizeLate();
  EXPECT_EQ(provider->Count("Init"), 1);
  EXPECT_FALSE(provider->Called("ForceInitAgain"));
  ASSERT_TRUE(provider->initSettings);
  const gunsim::AdMobData& data = provider->initSettings->AdMobSettings();
  EXPECT_FALSE(data.useMrectOpen);
  EXPECT_FALSE(data.useInterSplash);
  EXPECT_FALSE(data.useOpenAdSplash);
  EXPECT_TRUE(data.useMrectDefault) << "the other slots keep their settings";
  EXPECT_EQ(provider->initSettings->timeWaitInter, settings->timeWaitInter);
  EXPECT_TRUE(gunsim::AdsManager::IsModuleActive(AdvertisingModules::AdMob));

  // Started now: a second late call only asks the uninitialised provider to start its SDK again.
  manager->InititalizeLate();
  EXPECT_EQ(provider->Count("Init"), 1);
  EXPECT_EQ(provider->Count("ForceInitAgain"), 1);
  EXPECT_EQ(manager->ExtraInterstitialReadyConditions.Targets().size(), 1u);
}

TEST_F(AdsLateStart, AdsStartedAtStartUpKeepTheirSplashSlotsAndOnePacingCondition) {
  StartAds();
  manager->InititalizeLate();
  EXPECT_EQ(provider->Count("Init"), 1);
  EXPECT_FALSE(provider->Called("ForceInitAgain")) << "the provider is initialised";
  EXPECT_TRUE(provider->initSettings->AdMobSettings().useInterSplash);
  manager->Inititalize();
  EXPECT_EQ(manager->ExtraInterstitialReadyConditions.Targets().size(), 1u);
}

TEST_F(AdsLateStart, WithAdsSwitchedOffNothingStarts) {
  manager->isForcedAdEnabled = false;
  manager->InititalizeLate();
  EXPECT_TRUE(provider->calls.empty());
  EXPECT_FALSE(gunsim::AdsManager::IsModuleActive(AdvertisingModules::AdMob));
}

}  // namespace
