// The ads stand-in's banner views and native ads in stepped mode, and its device values.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "sdk/ads/simulated_mobile_ads.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

constexpr const char* kBannerId = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kNativeId = "ca-app-pub-3940256099942544/2247696110";

class BannerNativeTest : public ::testing::Test {
 protected:
  void SetUp() override { ads = SimulatedMobileAds::create(Mode::Stepped, t.env(), config); }
  sdk_test::TestEnv t;
  AdsConfig config;
  std::shared_ptr<SimulatedMobileAds> ads;
  sdk_test::Seen seen;
};

TEST_F(BannerNativeTest, BannerSizesInPixelsAreKnownBeforeLoadingAndANewViewIsVisible) {
  auto mrec = ads->createBanner(kBannerId, AdSize::mediumRectangle(), AdPosition::Bottom);
  // The simulated screen is 384 by 853 dp at 2.8125 pixels per dp, so 300x250 dp comes to 300 *
  // 2.8125 = 843.75 by 250 * 2.8125 = 703.125 pixels.
  EXPECT_FLOAT_EQ(mrec->widthInPixels(), 843.75f);
  EXPECT_FLOAT_EQ(mrec->heightInPixels(), 703.125f);
  auto info = ads->banners();
  ASSERT_EQ(info.size(), 1u);
  EXPECT_TRUE(info[0].visible);
  EXPECT_FALSE(info[0].loaded);
  EXPECT_EQ(info[0].xDp, (384 - 300) / 2);
  EXPECT_EQ(info[0].yDp, 853 - 250);

  auto small = ads->createBanner(kBannerId, AdSize::banner(), 10, 20);
  EXPECT_FLOAT_EQ(small->widthInPixels(), 320 * 2.8125f);
  // Moves the view from a free dp position to a named one. The list is fetched again after each
  // move so that the checks read the new place.
  small->setPosition(AdPosition::TopRight);
  auto infos = ads->banners();
  EXPECT_EQ(infos[1].position, AdPosition::TopRight);
  EXPECT_EQ(infos[1].xDp, 384 - 320);
  small->setPosition(5, 7);
  EXPECT_EQ(ads->banners()[1].xDp, 5);
  EXPECT_EQ(ads->banners()[1].yDp, 7);
}

TEST_F(BannerNativeTest, ABannerLoadsRefreshesAndPaysAtItsFirstImpressionAfterEachLoad) {
  auto view = ads->createBanner(kBannerId, AdSize::banner(), AdPosition::Bottom);
  view->loaded().subscribe([&] { seen.add("loaded"); });
  view->loadFailed().subscribe([&](const LoadAdError& e) { seen.add("failed " + std::to_string(e.code)); });
  view->paid().subscribe([&](const AdValue& v) { seen.add("paid " + std::to_string(v.valueMicros)); });
  view->hide();  // the game hides every new view until it wants it
  view->load({});
  ads->deliverAll();
  EXPECT_EQ(seen.items(), std::vector<std::string>{"loaded"}) << "no impression while hidden";
  // Showing the loaded view releases the impression that was held back, and with it the paid
  // event. The second hide and show must add nothing, since this load has already been paid for.
  view->show();
  ads->deliverAll();
  view->hide();
  view->show();
  ads->deliverAll();
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"loaded", "paid 2500000"})) << "one impression per load";

  // The scripted no-fill answers the first refresh; the second falls back to the default fill.
  // refresh returns true for both because it reports that a load was started, not how it ended.
  ads->scriptLoad(kBannerId, LoadOutcome::noFill());
  EXPECT_TRUE(ads->refresh(kBannerId));
  EXPECT_TRUE(ads->refresh(kBannerId));
  ads->deliverAll();
  // A failed refresh (code 3, no fill) pays nothing, while the next successful one earns a new
  // impression at once because the view is still visible.
  EXPECT_EQ(seen.items(),
            (std::vector<std::string>{"loaded", "paid 2500000", "failed 3", "loaded", "paid 2500000"}));
  // Counts successful loads: three requests were made, the first one and two refreshes, and one of
  // them failed.
  EXPECT_EQ(ads->banners()[0].loads, 2);
  for (auto id : seen.threads()) EXPECT_EQ(id, ads->workerThreadId());

  view->destroy();
  EXPECT_FALSE(ads->refresh(kBannerId));
  EXPECT_EQ(ads->liveCount(AdFormat::Banner), 0u);
  EXPECT_EQ(view->loaded().handlerCount(), 0u);
}

TEST_F(BannerNativeTest, BannersAndNativesFailUnknownOrUntrimmedIdsAsInvalidRequests) {
  // Native unit ids reach the loader as they stand in the settings, so a missing trim shows here.
  for (const std::string& unit :
       {std::string(kNativeId) + " ", std::string("\t") + kBannerId, std::string("banner-1")}) {
    // -1 marks a successful load, so an id accepted by mistake shows up in the comparison instead
    // of just leaving a gap. The list is local to the round; deliverAll runs both answers before
    // it goes out of scope.
    std::vector<int> codes;
    auto view = ads->createBanner(unit, AdSize::banner(), AdPosition::Bottom);
    view->loaded().subscribe([&] { codes.push_back(-1); });
    view->loadFailed().subscribe([&](const LoadAdError& e) { codes.push_back(e.code); });
    view->load({});
    auto loader = ads->createNativeLoader(unit);
    loader->loaded().subscribe([&](std::shared_ptr<NativeAd>) { codes.push_back(-1); });
    loader->failed().subscribe([&](const LoadAdError& e) { codes.push_back(e.code); });
    loader->load({});
    ads->deliverAll();
    EXPECT_EQ(codes, (std::vector<int>{kErrorInvalidRequest, kErrorInvalidRequest})) << "[" << unit << "]";
    view->destroy();
  }
  EXPECT_EQ(ads->callLog().named("NativeAdLoader.load")[0].args[0], std::string(kNativeId) + " ");
}

TEST_F(BannerNativeTest, ConfiguredRefreshesLoadAgainWhileTheViewIsOnScreen) {
  ads.reset();
  config.formats[AdFormat::Banner].refreshSeconds = 60.0;
  SetUp();
  auto view = ads->createBanner(kBannerId, AdSize::mediumRectangle(), AdPosition::Center);
  int loads = 0;
  view->loaded().subscribe([&] { ++loads; });
  view->load({});
  // deliverDue, not deliverAll: it stops at the current clock time, so a refresh 60 seconds ahead
  // stays pending.
  ads->deliverDue();
  EXPECT_EQ(loads, 1);
  t.clock->advance(60);
  ads->deliverDue();
  EXPECT_EQ(loads, 2);
  view->hide();
  t.clock->advance(60);
  ads->deliverDue();
  EXPECT_EQ(loads, 2) << "a hidden view is not refreshed";
  // Showing the view resumes refreshing: the third load arrives after a further 60 seconds, at 180
  // on the clock counted from the first load.
  view->show();
  t.clock->advance(60);
  ads->deliverDue();
  EXPECT_EQ(loads, 3);
  view->destroy();
  t.clock->advance(600);
  ads->deliverDue();
  EXPECT_EQ(ads->pendingCount(), 0u);
}

TEST_F(BannerNativeTest, DeviceValuesMayBeReportedAsZeroAndAdaptiveSizesFollowTheirRule) {
  EXPECT_FLOAT_EQ(ads->deviceScale(), 2.8125f);
  EXPECT_EQ(ads->deviceSafeWidthDp(), 384);
  // Zero changes what the two getters report; the pixel and full-width sizes below still come from
  // the simulated screen.
  ads->setDeviceScale(0);
  ads->setSafeWidthDp(0);
  EXPECT_EQ(ads->deviceScale(), 0.f);
  EXPECT_EQ(ads->deviceSafeWidthDp(), 0);
  // Pixel sizes still use the screen's real density.
  EXPECT_FLOAT_EQ(ads->createBanner(kBannerId, AdSize::mediumRectangle(), 0, 0)->widthInPixels(), 843.75f);

  AdSize full = ads->currentOrientationAnchoredAdaptiveSize(AdSize::kFullWidth);
  EXPECT_EQ(full.widthDp(), 384);
  EXPECT_EQ(full.heightDp(), 60);
  EXPECT_EQ(full.text(), "384x60 anchored adaptive portrait");
  ads->setLandscape(true);
  AdSize wide = ads->currentOrientationAnchoredAdaptiveSize(AdSize::kFullWidth);
  EXPECT_EQ(wide.widthDp(), 853);
  EXPECT_EQ(wide.heightDp(), 85);
  // Narrow and wide ends of the rule: 200 dp gives a height of 50 and 1000 dp gives 90, and a
  // width of 0 is raised to 1 so that the size is not empty.
  EXPECT_EQ(AdSize::anchoredAdaptive(200, false).heightDp(), 50);
  EXPECT_EQ(AdSize::anchoredAdaptive(1000, false).heightDp(), 90);
  EXPECT_EQ(AdSize::anchoredAdaptive(0, true).widthDp(), 1);
  EXPECT_EQ(AdSize::mediumRectangle().text(), "300x250 medium rectangle");
}

TEST_F(BannerNativeTest, ANativeAdCarriesItsScriptedPartsIncludingMissingOnes) {
  NativeCreative odd;
  odd.headline = "";
  odd.starRating = std::nan("");
  odd.icon = std::nullopt;
  odd.adChoices = std::make_pair(1, 1000);
  // A missing image keeps its place in the list: index 0 yields an empty texture and the 4000x10
  // one stays at index 1.
  odd.images = {std::nullopt, std::make_pair(4000, 10)};
  odd.registerSucceeds = false;
  ads->scriptNative(kNativeId, odd);

  auto loader = ads->createNativeLoader(kNativeId);
  std::vector<std::shared_ptr<NativeAd>> got;
  loader->loaded().subscribe([&](std::shared_ptr<NativeAd> ad) {
    seen.add("loaded");
    got.push_back(ad);
  });
  // Two loads on one loader are in flight together. The scripted creative goes to the first, and
  // each answer brings its own ad object.
  loader->load({});
  loader->load({});
  EXPECT_TRUE(got.empty());
  ads->deliverAll();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(seen.threads()[0], ads->workerThreadId());

  auto& first = *got[0];
  EXPECT_EQ(first.headline(), "");
  EXPECT_TRUE(std::isnan(first.starRating()));
  EXPECT_FALSE(first.iconTexture());
  ASSERT_TRUE(first.adChoicesLogoTexture());
  EXPECT_EQ(first.adChoicesLogoTexture()->height(), 1000);
  ASSERT_EQ(first.imageTextures().size(), 2u);
  EXPECT_FALSE(first.imageTextures()[0]);
  EXPECT_EQ(first.imageTextures()[1]->width(), 4000);

  auto& second = *got[1];  // the script is used up: the configured default creative
  EXPECT_EQ(second.headline(), config.native.headline);
  EXPECT_EQ(second.iconTexture()->width(), 128);
  EXPECT_EQ(ads->liveCount(AdFormat::Native), 2u);
}

TEST_F(BannerNativeTest, DestroyingANativeAdReleasesItsTextures) {
  auto loader = ads->createNativeLoader(kNativeId);
  std::shared_ptr<NativeAd> ad;
  loader->loaded().subscribe([&](std::shared_ptr<NativeAd> a) { ad = a; });
  loader->load({});
  ads->deliverAll();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ads->liveTextureCount(), 3u);  // icon, ad-choices logo, one image
  auto kept = ad->iconTexture();           // as a panel's sprite would hold it
  // destroy gives up the ad's own references, so the logo and the image go at once; the icon lives
  // on through kept until that is reset.
  ad->destroy();
  EXPECT_FALSE(ad->iconTexture());
  EXPECT_TRUE(ad->imageTextures().empty());
  EXPECT_EQ(ads->liveTextureCount(), 1u) << "only the game's own reference is left";
  kept.reset();
  EXPECT_EQ(ads->liveTextureCount(), 0u);
  EXPECT_EQ(ads->liveCount(), 0u);
  EXPECT_FALSE(ads->nativeImpression(kNativeId));
}

TEST_F(BannerNativeTest, PaidEventsCanBeRaisedByHandOnTheNewestObjectOfAUnit) {
  auto view = ads->createBanner(kBannerId, AdSize::banner(), AdPosition::Top);
  view->paid().subscribe(
      [&](const AdValue& v) { seen.add(std::to_string(v.valueMicros) + " " + v.currencyCode); });
  // The view was neither loaded nor shown, so a hand-raised paid event does not depend on an
  // impression. The value is in millionths: 1234567 is 1.234567 euros.
  EXPECT_TRUE(ads->emitPaid(kBannerId, {1234567, "EUR", AdValuePrecision::Estimated}));
  EXPECT_FALSE(ads->emitPaid("ca-app-pub-5/5", {}));
  ads->deliverAll();
  EXPECT_EQ(seen.items(), std::vector<std::string>{"1234567 EUR"});
}

// Registration needs live scene objects, so this one runs inside an application.
class NativeClickTest : public testing_support::AppFixture {
 protected:
  // t must come first: members are initialised in declaration order, and ads is created from
  // t.env().
  sdk_test::TestEnv t;
  std::shared_ptr<SimulatedMobileAds> ads = SimulatedMobileAds::create(Mode::Stepped, t.env());
  sdk_test::Seen seen;
};

TEST_F(NativeClickTest, ClicksReachTheLoaderOnlyThroughRegisteredLiveObjects) {
  NativeCreative refusing;
  refusing.registerSucceeds = false;
  // This serves one load, so the second ad further down uses the default creative and accepts
  // registration.
  ads->scriptNative(kNativeId, refusing);
  auto loader = ads->createNativeLoader(kNativeId);
  std::shared_ptr<NativeAd> ad;
  loader->loaded().subscribe([&](std::shared_ptr<NativeAd> a) { ad = a; });
  loader->clicked().subscribe([&] { seen.add("clicked"); });
  loader->impression().subscribe([&] { seen.add("impression"); });
  engine::Ref<engine::SceneObject> image = world().createObject("AdImage");
  engine::Ref<engine::SceneObject> other = world().createObject("Other");

  loader->load({});
  ads->deliverAll();
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->registerClickableObjects({image})) << "the scripted answer";
  EXPECT_FALSE(ads->clickNative(kNativeId)) << "a refused registration leaves the ad unclickable";
  EXPECT_FALSE(ads->clickObject(image));
  ad->destroy();

  loader->load({});
  ads->deliverAll();
  // paid belongs to the ad while clicked and impression belong to the loader, so this subscription
  // has to be made anew for each ad, and before the registration that sets off the impression.
  ad->paid().subscribe([&](const AdValue& v) { seen.add("paid " + std::to_string(v.valueMicros)); });
  EXPECT_FALSE(ad->registerClickableObjects({})) << "an empty list registers nothing";
  EXPECT_FALSE(ad->registerClickableObjects({engine::Ref<engine::SceneObject>()}))
      << "nor does a dead object";
  EXPECT_TRUE(ad->registerClickableObjects({image}));
  ads->deliverAll();
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"impression", "paid 2500000"}))
      << "laying the ad in counts its impression";
  EXPECT_FALSE(ads->clickObject(other));
  // The first click names the object and the second the unit; each gives one clicked event.
  EXPECT_TRUE(ads->clickObject(image));
  EXPECT_TRUE(ads->clickNative(kNativeId));
  ads->deliverAll();
  EXPECT_EQ(seen.items(), (std::vector<std::string>{"impression", "paid 2500000", "clicked", "clicked"}));
  ad->destroy();
  EXPECT_FALSE(ads->clickObject(image)) << "a destroyed ad takes no clicks";
}

}  // namespace
