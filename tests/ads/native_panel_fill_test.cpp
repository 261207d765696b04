// Filling a native panel from an ad: each text against its limit and fallback (empty, at the limit, one
// over, multi-byte, with markup), each picture against its limit (none, tiny, too large to take, odd
// shapes), the rating, price, store, ad-choices logo and click area, and the ad shown before released.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/device/screen_service.h"
#include "engine/ui/rich_text.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "tests/ads/test_native_ad.h"
#include "tests/ads/test_native_panel.h"
#include "tests/support/app_fixture.h"

namespace native_testing {
namespace {

using gunsim::AdmobNativePanel;
using gunsim::AdmobNativeType;

// Tests change the fields of one ad and lay it into one panel again, so a case starts from what
// the case before left in the labels and pictures.
class NativePanelFill : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    engine::createObject("MainThreadDispatcher")->addComponent<gunsim::MainThreadDispatcher>();
    // Both fallbacks measure 300 x 150, a size no scaled icon can reach, so the sprite size alone
    // tells whether a fallback is showing.
    for (const char* name : {"native/icon_fallback", "native/image_fallback"}) {
      engine::Sprite sprite;
      sprite.name = name;
      sprite.width = 300;
      sprite.height = 150;
      app().assets().registerSprite(sprite);
    }
    parts = BuildTestPanel(AdmobNativeType::Inter);
    panel = parts.panel;
    panel->adIconSprite = app().assets().findSprite("native/icon_fallback");
    panel->adImageSprite = app().assets().findSprite("native/image_fallback");
    ad = std::make_shared<TestNativeAd>();
  }
  // What a label shows, markup read as the label reads it.
  static std::string Shown(const engine::Ref<engine::Text>& label) {
    // Stripping removes live tags. An ad text such as "<b>big</b>" comes through with its tags
    // only if the panel put it into the label as literal text.
    return engine::stripRichText(label->text());
  }
  // A missing sprite reads as 0 x 0, so it shows up as a failed comparison and not as a null
  // dereference.
  static engine::Vec2 SpriteSize(const engine::Ref<engine::Image>& image) {
    const engine::Sprite* sprite = image->sprite();
    return sprite ? engine::Vec2{float(sprite->width), float(sprite->height)} : engine::Vec2{0, 0};
  }

  TestPanelParts parts;
  AdmobNativePanel* panel = nullptr;
  std::shared_ptr<TestNativeAd> ad;
};

TEST_F(NativePanelFill, TextsAreCutFallenBackUpperCasedAndShownLiterally) {
  struct Case {
    const char* what;
    std::string headline, body, advertiser, cta;
    std::string shownHeadline, shownBody, shownAdvertiser, shownCta;
  };
  const std::string body256(256, 'b'), body257(257, 'b');
  // The headline is cut after 24 characters and the body after 256, with the three dots added on
  // top of the limit. The headline's fallback goes through the same cut and upper-casing. In the
  // multi-byte case the 25 characters take 28 bytes, so a cut by bytes would end too early. Body
  // and advertiser keep their case, and an empty call to action stays empty.
  const Case cases[] = {
      {"empty texts fall back", "", "", "", "", "THANK FOR PLAYING OUT GA...",
       AdmobNativePanel::kBodyFallback, "Google AdMob", ""},
      {"at the limit", "abcdefghijklmnopqrstuvwx", body256, "Acme", "get it", "ABCDEFGHIJKLMNOPQRSTUVWX",
       body256, "Acme", "GET IT"},
      {"one over", "abcdefghijklmnopqrstuvwxy", body257, "Acme", "Play", "ABCDEFGHIJKLMNOPQRSTUVWX...",
       body256 + "...", "Acme", "PLAY"},
      {"multi-byte characters count as one", "école de tir à l'arc über", "ça", "Ünal", "spielen",
       "ÉCOLE DE TIR À L'ARC ÜBE...", "ça", "Ünal", "SPIELEN"},
      {"markup is shown as written", "<b>big</b> deal", "<color=red>red</color>", "<i>me</i>", "<size=99>go",
       "<B>BIG</B> DEAL", "<color=red>red</color>", "<i>me</i>", "<SIZE=99>GO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ad->headline_ = c.headline;
    ad->body_ = c.body;
    ad->advertiser_ = c.advertiser;
    ad->cta_ = c.cta;
    panel->SetNativeAds(ad);
    EXPECT_EQ(Shown(panel->adHeadLine), c.shownHeadline);
    EXPECT_EQ(Shown(panel->adBody), c.shownBody);
    EXPECT_EQ(Shown(panel->advertiser), c.shownAdvertiser);
    EXPECT_EQ(Shown(panel->callToActionText), c.shownCta);
  }
}

TEST_F(NativePanelFill, PicturesAreTakenOnlyAtUsableSizesAndScaledToFitTheirLimit) {
  struct Case {
    const char* what;
    int width, height;  // 0: no picture
    engine::Vec2 icon;  // the icon's sprite size; (300, 150) is the fallback sprite
  };
  // The icon's limit is 50 on its longer side, and smaller pictures are not enlarged. 200 x 100 is
  // scaled by 0.25 to 50 x 25, and 40 x 60 by 50/60 to 33 x 50. 4000 x 10 would come to 50 x
  // 0.125, so the short side is held at 1. A width of 4000 is still taken, while 5000 gives the
  // fallback.
  const Case cases[] = {
      {"none", 0, 0, {300, 150}},
      {"tiny", 1, 1, {1, 1}},
      {"within the limit", 50, 50, {50, 50}},
      {"wide", 200, 100, {50, 25}},
      {"tall", 40, 60, {33, 50}},
      {"a sliver", 4000, 10, {50, 1}},
      {"larger than any picture taken", 5000, 300, {300, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ad->icon_ = c.width ? TestNativeAd::Picture(c.width, c.height) : nullptr;
    // An ad without an icon shows its main picture there, so a picture left in the list would hide
    // the icon fallback that the "none" case expects.
    ad->images_.clear();
    panel->SetNativeAds(ad);
    EXPECT_EQ(SpriteSize(panel->adIcon), c.icon);
    // The fitter stays square whatever the picture's shape, also for the 50 x 25 icon.
    EXPECT_EQ(panel->adIconAspectRatioFitter->aspectRatio(), 1.f);
  }
  // This is the 5000 x 300 picture of the last case, so the texture gets its name even when the
  // fallback is shown in its place. The suffix is the panel's type.
  EXPECT_EQ(ad->icon_->name(), "iconTexture_Inter");
}

TEST_F(NativePanelFill, TheImageFitsItsLimitOrFallsBackAndStandsInForAMissingIcon) {
  ad->icon_ = nullptr;
  ad->images_ = {TestNativeAd::Picture(1200, 627)};
  panel->SetNativeAds(ad);
  // The image's limit is 200: 1200 x 627 is divided by 6, and the height of 104.5 becomes 104.
  // Taking the ratio from the resized picture would give 200/104, about 1.923, where the original
  // has about 1.914.
  EXPECT_EQ(SpriteSize(panel->adImage), (engine::Vec2{200, 104}));
  EXPECT_FLOAT_EQ(panel->adImageAspectRatioFitter->aspectRatio(), 1200.f / 627.f)
      << "the ratio before the resize";
  EXPECT_EQ(panel->adIcon->sprite(), panel->adImage->sprite()) << "no icon: the picture shows there too";
  EXPECT_EQ(ad->images_[0]->name(), "adImageTexture_1200x627_Inter");

  // A list whose first entry is missing: the fallback picture.
  auto next = std::make_shared<TestNativeAd>();
  // The panel looks at the first entry and does not search on, so the usable 10 x 10 picture
  // behind the missing one is not shown.
  next->images_ = {nullptr, TestNativeAd::Picture(10, 10)};
  panel->SetNativeAds(next);
  EXPECT_EQ(panel->adImage->sprite(), panel->adImageSprite);

  // No pictures at all: the image stays as it was.
  auto bare = std::make_shared<TestNativeAd>();
  panel->SetNativeAds(bare);
  EXPECT_EQ(panel->adImage->sprite(), panel->adImageSprite);
}

TEST_F(NativePanelFill, RatingPriceStoreAndTheAdChoicesLogo) {
  struct Case {
    double rating;
    float lowest, highest;  // the star fill
  };
  // The fill is the rating out of five: 3.5 / 5 = 0.7, and 9 / 5 is held at 1. A rating of zero,
  // below zero or not a number gives a fill from 0.8 to 0.9, so those cases check a range and not
  // one value.
  const Case cases[] = {{3.5, 0.7f, 0.7f},
                        {0, 0.8f, 0.9f},
                        {std::numeric_limits<double>::quiet_NaN(), 0.8f, 0.9f},
                        {-2, 0.8f, 0.9f},
                        {9, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    ad->rating_ = c.rating;
    panel->SetNativeAds(ad);
    EXPECT_GE(panel->starRatingFill->fillAmount(), c.lowest - 1e-6f);
    EXPECT_LE(panel->starRatingFill->fillAmount(), c.highest + 1e-6f);
  }
  EXPECT_TRUE(panel->installGroup->activeSelf());
  EXPECT_EQ(Shown(panel->price), "FREE");
  ad->price_ = "$1.99";
  ad->adChoices_ = TestNativeAd::Picture(40, 40);
  panel->SetNativeAds(ad);
  EXPECT_EQ(Shown(panel->price), "$1.99");
  EXPECT_TRUE(panel->adChoice->object().activeSelf());
  // The logo object was switched on by the ad just before, so laying in an ad without a logo has
  // to switch it off again.
  ad->adChoices_ = nullptr;
  panel->SetNativeAds(ad);
  EXPECT_FALSE(panel->adChoice->object().activeSelf());

  // An empty store leaves the install group as it was.
  auto noStore = std::make_shared<TestNativeAd>();
  noStore->store_ = "";
  noStore->price_ = "gone";
  // Earlier ads left the group active. Switching it off by hand shows that an empty store does not
  // switch it on again, and the price stays at "$1.99" because it is not written either.
  panel->installGroup->setActive(false);
  panel->SetNativeAds(noStore);
  EXPECT_FALSE(panel->installGroup->activeSelf());
  EXPECT_EQ(Shown(panel->price), "$1.99");
}

TEST_F(NativePanelFill, TheClickAreaIsTheImageScaledToTheSafeArea) {
  engine::ScreenService& screen = engine::ScreenService::current();
  screen.setPortraitSize(1080, 2400);
  screen.setSafeAreaInsets({0, 0, 100, 100});  // 1080 x 2200
  panel->SetNativeAds(ad);
  EXPECT_EQ(ad->registered_.size(), 1u);
  EXPECT_EQ(ad->registered_[0].get(), &panel->adImage->object());
  // The base area is 2500 x 600 at a reference of 1080 x 1920, and each side scales with the safe
  // area: 1080/1080 x 2500 = 2500 and 2200/1920 x 600 = 687.5.
  EXPECT_FLOAT_EQ(panel->adImageCollider->size().x, 2500);
  EXPECT_FLOAT_EQ(panel->adImageCollider->size().y, 687.5f);
  EXPECT_TRUE(log().contains("[AdsManager]:Inter Sucess adImageCollider (2500.00, 687.50)"));

  screen.turnDevice(engine::ScreenOrientation::LandscapeLeft);  // 2400 x 1080, safe 2200 x 1080
  ad->registers_ = false;
  panel->SetNativeAds(ad);
  // In landscape the reference sides swap: the width scales by 2200/1920 to about 2864.6, and the
  // height by 1080/1080, which leaves 600. The collider is resized even though the ad refuses the
  // registration; the log line tells the two outcomes apart.
  EXPECT_FLOAT_EQ(panel->adImageCollider->size().x, 2200.f / 1920.f * 2500.f);
  EXPECT_FLOAT_EQ(panel->adImageCollider->size().y, 600);
  EXPECT_TRUE(log().containsPrefix("[AdsManager]:Inter Failed to register adImageCollider "));
}

// The panel has to destroy an ad explicitly when it is replaced or when the panel goes. The test
// holds its own shared pointers, so dropping the panel's reference would not set the flag.
TEST_F(NativePanelFill, APanelThatTakesANewAdReleasesTheOneBefore) {
  auto first = std::make_shared<TestNativeAd>();
  auto second = std::make_shared<TestNativeAd>();
  panel->SetNativeAds(first);
  EXPECT_TRUE(panel->object().activeSelf());
  panel->SetNativeAds(second);
  EXPECT_TRUE(first->destroyed_);
  EXPECT_FALSE(second->destroyed_);
  engine::destroy(parts.holder);
  Step(1);
  EXPECT_TRUE(second->destroyed_) << "the panel's ad goes with the panel";
}

}  // namespace
}  // namespace native_testing
