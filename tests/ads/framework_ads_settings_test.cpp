// The framework's ads settings asset: loaded by name with its start values, and the mediation set.
#include <gtest/gtest.h>

#include "ads/settings/ads_settings.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::AdMediation;
using gunsim::AdsSettings;

class FrameworkAdsSettings : public testing_support::AppFixture {};

TEST_F(FrameworkAdsSettings, TheAssetLoadsByNameWithItsStartValuesAndNoBuiltInKey) {
  AdsSettings* settings = AdsSettings::Instance();
  ASSERT_NE(settings, nullptr);
  // The second call has to return the same object, so a change made through one pointer is seen by
  // every later reader of the settings.
  EXPECT_EQ(AdsSettings::Instance(), settings) << "kept for the run";
  EXPECT_EQ(settings->adsNetWork, (std::vector<AdMediation>{AdMediation::IRON, AdMediation::ADMOB}));
  EXPECT_EQ(settings->AppsFlyerDevKey, "");
  EXPECT_EQ(settings->bannerPosition, gunsim::BannerPos::BottomCenter);
  EXPECT_EQ(settings->customSafeBannerArea, 50);
  EXPECT_EQ(settings->useMRec, AdMediation::ADMOB);
  EXPECT_FLOAT_EQ(settings->ratioInterPerReward, 5);
  EXPECT_FALSE(settings->ADMOB_Android.interId().has_value());
}

TEST_F(FrameworkAdsSettings, TheMediationSetFollowsTheNetworkList) {
  AdsSettings* settings = AdsSettings::Instance();
  // The cases below read 6 as MAX + ADMOB and 5 as IRON + ADMOB, so as flag bits IRON is 1, MAX is
  // 2 and ADMOB is 4. The start list of IRON and ADMOB therefore gives 1 + 4 = 5.
  EXPECT_EQ(settings->flagsNetWork(), AdMediation(5));
  settings->adsNetWork = {AdMediation::MAX};
  EXPECT_EQ(settings->flagsNetWork(), AdMediation(5)) << "stored at the first read";

  // 3 is IRON + MAX, a pair the setter refuses: it logs an error, stores NONE and empties the list
  // instead of keeping the earlier set.
  settings->setFlagsNetWork(AdMediation(3));
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, "NOT SUPPORT"));
  EXPECT_EQ(settings->flagsNetWork(), AdMediation::NONE);
  EXPECT_TRUE(settings->adsNetWork.empty());

  struct Case {
    AdMediation value;
    std::vector<AdMediation> list;
    const char* line;
    bool showIRON;
  };
  for (const Case& c :
       {Case{AdMediation::MAX, {AdMediation::MAX}, "Use Mediation: MAX", false},
        Case{AdMediation::ADMOB, {AdMediation::ADMOB}, "Use Mediation: ADMOB", false},
        Case{AdMediation(6), {AdMediation::MAX, AdMediation::ADMOB}, "Use Mediation: MAX + ADMOB", false},
        Case{AdMediation::IRON, {AdMediation::IRON}, "Use Mediation: IRON", true},
        Case{AdMediation(5), {AdMediation::IRON, AdMediation::ADMOB}, "Use Mediation: IRON + ADMOB", true}}) {
    SCOPED_TRACE(c.line);
    // The cases share one instance, and the IRON case leaves this flag true. Without the reset,
    // the IRON + ADMOB case would pass even if the setter wrote nothing.
    settings->showIRON = false;
    settings->setFlagsNetWork(c.value);
    EXPECT_EQ(settings->adsNetWork, c.list);
    EXPECT_TRUE(log().contains(c.line));
    EXPECT_EQ(settings->showIRON, c.showIRON);
    EXPECT_FALSE(settings->showMAX);
  }
}

TEST_F(FrameworkAdsSettings, DerivedSetsFromTheList) {
  struct Case {
    std::vector<AdMediation> list;
    AdMediation flags;
  };
  for (const Case& c : {Case{{AdMediation::MAX, AdMediation::ADMOB}, AdMediation(6)},
                        Case{{AdMediation::ADMOB}, AdMediation::ADMOB},
                        Case{{AdMediation::IRON}, AdMediation::NONE}, Case{{}, AdMediation::NONE}}) {
    AdsSettings* settings = AdsSettings::Instance();
    // The set read in the previous round is stored, so the second case would still read 6. Setting
    // NONE makes the next read derive it again. The list is assigned afterwards because the setter
    // writes the list too.
    settings->setFlagsNetWork(AdMediation::NONE);
    settings->adsNetWork = c.list;
    EXPECT_EQ(settings->flagsNetWork(), c.flags);
  }
}

// The asset has to be replaced before the first Instance() call, since an instance once loaded is
// kept. The failed read is not kept, which lets the second registration take effect.
TEST_F(FrameworkAdsSettings, WithoutTheAssetThereIsNoInstanceAndTheNextReadTriesAgain) {
  app().assets().registerJson(AdsSettings::fileName, nlohmann::json::array());  // does not fit the record
  EXPECT_EQ(AdsSettings::Instance(), nullptr);
  app().assets().registerJson(AdsSettings::fileName, nlohmann::json::object());
  ASSERT_NE(AdsSettings::Instance(), nullptr);
  EXPECT_EQ(AdsSettings::Instance()->autoReLoadMax, 3)
      << "a field the asset leaves out keeps its start value";
}

}  // namespace
