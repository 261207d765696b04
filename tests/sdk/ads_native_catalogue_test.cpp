// The ads stand-in's native catalogue and its generated pictures: unscripted native ads take the
// catalogue's creatives in turn, the shipped configuration carries one with every kind of text and
// picture, and the pictures differ by seed and cover every pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sdk/ads/creative_art.h"
#include "sdk/ads/simulated_mobile_ads.h"
#include "sdk/sdk_config.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

constexpr const char* kNativeId = "ca-app-pub-3940256099942544/2247696110";

TEST(NativeCatalogue, UnscriptedNativeAdsTakeTheCatalogueInTurnAndScriptsStillComeFirst) {
  sdk_test::TestEnv t;
  AdsConfig config;
  NativeCreative first, second, scripted;
  first.headline = "First";
  second.headline = "Second";
  scripted.headline = "Scripted";
  config.nativeCreatives = {first, second};
  auto ads = SimulatedMobileAds::create(Mode::Stepped, t.env(), config);
  ads->scriptNative(kNativeId, scripted);
  auto loader = ads->createNativeLoader(kNativeId);
  std::vector<std::string> headlines;
  loader->loaded().subscribe([&](std::shared_ptr<NativeAd> ad) { headlines.push_back(ad->headline()); });
  for (int i = 0; i < 4; ++i) loader->load({});
  ads->deliverAll();
  // Four loads give the script, then catalogue entries 0, 1 and 0 again. The scripted ad uses up
  // no turn; if it did, the second headline would be "Second".
  EXPECT_EQ(headlines, (std::vector<std::string>{"Scripted", "First", "Second", "First"}));
}

TEST(NativeCatalogue, TheShippedCatalogueShowsEveryKindOfTextAndPicture) {
  const AdsConfig ads = SdkConfig::load(SdkConfig::defaultPath()).ads;
  ASSERT_GE(ads.nativeCreatives.size(), 5u);
  bool emptyHeadline = false, longHeadline = false, emptyBody = false, longBody = false, noIcon = false,
       hugeImage = false, missingFirstImage = false, noRating = false, noStore = false;
  for (const NativeCreative& c : ads.nativeCreatives) {
    emptyHeadline |= c.headline.empty();
    longHeadline |= c.headline.size() > 24;
    emptyBody |= c.body.empty();
    longBody |= c.body.size() > 256;
    noIcon |= !c.icon;
    noStore |= c.store.empty();
    // The negated comparison also counts a NaN rating as none, which a test for zero or less would
    // miss.
    noRating |= !(c.starRating > 0);
    for (const auto& image : c.images) hugeImage |= image && image->first > 4096;
    // The size is tested first because front() on an empty vector is undefined. A creative with no
    // images at all does not count here.
    missingFirstImage |= !c.images.empty() && !c.images.front();
  }
  EXPECT_TRUE(emptyHeadline && longHeadline && emptyBody && longBody && noIcon && hugeImage &&
              missingFirstImage && noRating && noStore);
}

TEST(NativeCatalogue, GeneratedPicturesCoverEveryPixelAndDifferBySeed) {
  std::vector<std::vector<uint8_t>> pictures;
  for (uint32_t seed : {1u, 2u, 3u}) {
    engine::Texture picture(64, 40);
    paintCreativeArt(picture, seed);
    // Steps through the fourth byte of each pixel, 64 * 40 = 2560 checks.
    for (size_t i = 3; i < picture.pixels().size(); i += 4) ASSERT_EQ(picture.pixels()[i], 255);
    pictures.push_back(picture.pixels());
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  EXPECT_NE(pictures[0], pictures[2]);
  // The smallest picture: painting that divides by width or height minus one would divide by zero
  // here.
  engine::Texture dot(1, 1);
  paintCreativeArt(dot, 7);
  EXPECT_EQ(dot.pixels()[3], 255);
}

}  // namespace
