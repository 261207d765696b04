// The SDK stand-ins' screens and the device's signs: banners where the SDK placed them (and taking
// the presses on them), the consent form answered by its buttons, the torch's flash held long enough
// to see a short blink.
#include <gtest/gtest.h>

#include "backend/ads_overlay.h"
#include "backend/consent_overlay.h"
#include "backend/device_overlay.h"
#include "engine/device/phone_camera_service.h"
#include "engine/ui/button.h"
#include "sdk/sdks.h"
#include "tests/backend/backend_fixture.h"

namespace backend_test {
namespace {

class OverlayTest : public BackendFixture {
 protected:
  sdk::StandIns& standIns() { return app().service<sdk::Sdks>().standIns(); }
  // A press and a release at a screen point given from the top-left corner, a frame each.
  void tapFromTop(Vec2 p) {
    presentation().composer().pressPointer({p.x, 1920 - p.y});
    Step();
    presentation().composer().releasePointer();
    Step();
  }
};

TEST_F(OverlayTest, ABannerShowsAtTheBottomAndTakesThePressesOnIt) {
  auto* canvas = makeCanvas();
  int clicks = 0;
  makeImage(canvas, "Under", {0, 0, 1080, 300}, Color::rgba8(0, 90, 0))
      ->object()
      .addComponent<engine::Button>()
      ->onClick()
      .addListener([&] { ++clicks; });
  auto banner = standIns().ads().createBanner("ca-app-pub-3940256099942544/6300978111", sdk::AdSize::banner(),
                                              sdk::AdPosition::Bottom);
  banner->load({});
  Step(2);
  // 320 x 50 dp at the SDK's density of 2.8125: 900 x 140 pixels, centred on the bottom edge.
  frame();
  // The banner's creative covers its rectangle; the game shows beside it.
  EXPECT_FALSE(near(pixel(970, 1920 - 70), Color::rgba8(0, 90, 0)));
  EXPECT_FALSE(near(pixel(110, 1920 - 20), Color::rgba8(0, 90, 0)));
  EXPECT_TRUE(near(pixel(60, 1920 - 70), Color::rgba8(0, 90, 0)));
  tapFromTop({970, 1920 - 70});
  EXPECT_EQ(clicks, 0);
  tapFromTop({60, 1920 - 70});
  EXPECT_EQ(clicks, 1);
  banner->hide();
  Step();
  frame();
  EXPECT_TRUE(near(pixel(970, 1920 - 70), Color::rgba8(0, 90, 0)));
}

// A full-screen ad covers the game; an app-open ad also closes from its "Continue to app" control,
// which an interstitial does not have.
TEST_F(OverlayTest, AFullScreenAdClosesFromItsControlsOnly) {
  auto* canvas = makeCanvas();
  makeImage(canvas, "Under", {0, 0, 1080, 1920}, Color::rgba8(0, 90, 0));
  auto& ads = standIns().simulatedAds();
  ads.scriptShow("*", {sdk::ShowStep::opened()});  // held open
  std::shared_ptr<sdk::InterstitialAd> interstitial;
  std::shared_ptr<sdk::AppOpenAd> appOpen;
  ads.loadInterstitial("ca-app-pub-3940256099942544/1033173712", {},
                       [&](std::shared_ptr<sdk::InterstitialAd> ad, auto) { interstitial = ad; });
  ads.loadAppOpen("ca-app-pub-3940256099942544/3419835294", {},
                  [&](std::shared_ptr<sdk::AppOpenAd> ad, auto) { appOpen = ad; });
  Step(2);
  ASSERT_TRUE(interstitial && appOpen);
  const Rect close = backend::AdsOverlay::closeButtonRect(1080, 1920);
  const Rect proceed = backend::AdsOverlay::continueRect(1080, 1920);

  interstitial->show();
  Step(2);
  frame();
  for (Vec2 p : {Vec2{540, 300}, Vec2{540, 1200}, Vec2{60, 1880}})
    EXPECT_FALSE(near(pixel(int(p.x), int(p.y)), Color::rgba8(0, 90, 0))) << p.x << "," << p.y;
  tapFromTop(proceed.center());
  EXPECT_TRUE(ads.onScreen()) << "an interstitial has no way back to the app but its close button";
  tapFromTop(close.center());
  EXPECT_FALSE(ads.onScreen());

  ads.scriptShow("*", {sdk::ShowStep::opened()});
  appOpen->show();
  Step(2);
  ASSERT_TRUE(ads.onScreen());
  tapFromTop(proceed.center());
  EXPECT_FALSE(ads.onScreen());
}

TEST_F(OverlayTest, TheConsentFormIsAnsweredByItsButtons) {
  auto& consent = standIns().simulatedConsent();
  consent.setRegionRequiresConsent(true);
  consent.scriptForm({sdk::FormOutcome::Kind::Ask, {}, 0});
  consent.update({}, [](std::optional<sdk::FormError>) {});
  Step(2);
  std::atomic<int> dismissed{0};
  consent.loadAndShowConsentFormIfRequired([&](std::optional<sdk::FormError> error) {
    if (!error) ++dismissed;
  });
  Step(2);
  ASSERT_TRUE(consent.formShowing());
  auto choices = backend::ConsentOverlay::choiceRects(1080, 1920);
  frame();
  EXPECT_TRUE(near(pixel(int(choices[0].x + 10), int(choices[0].y + 10)), Color::rgba8(40, 110, 220)));
  tapFromTop({choices[0].center().x, choices[0].center().y});
  Step(2);
  EXPECT_FALSE(consent.formShowing());
  EXPECT_EQ(dismissed.load(), 1);
  EXPECT_EQ(consent.consentStatus(), sdk::ConsentStatus::Obtained);
  EXPECT_TRUE(consent.canRequestAds());
}

TEST_F(OverlayTest, ATorchBlinkFlashesTheScreensEdgeForAFewFrames) {
  auto& torch = app().service<engine::PhoneCameraService>();
  const Color edge = Color::rgba8(255, 248, 200);
  frame();
  EXPECT_FALSE(near(pixel(5, 900), edge, 40.f / 255.f));
  // On and off again within one frame: the flash still shows.
  torch.setTorchMode("0", true);
  torch.setTorchMode("0", false);
  frame();
  EXPECT_TRUE(near(pixel(5, 900), edge, 40.f / 255.f));
  EXPECT_FALSE(near(pixel(540, 900), edge, 40.f / 255.f));
  Step(backend::DeviceOverlay::kFlashFrames + 1);
  frame();
  EXPECT_FALSE(near(pixel(5, 900), edge, 40.f / 255.f));
  // A torch left on flashes for as long as it is on.
  torch.setTorchMode("0", true);
  Step(20);
  frame();
  EXPECT_TRUE(near(pixel(1075, 900), edge, 40.f / 255.f));
}

TEST_F(OverlayTest, ABlinkLongBeforeTheDrawingShowsNoFlash) {
  auto& torch = app().service<engine::PhoneCameraService>();
  const Color edge = Color::rgba8(255, 248, 200);
  frame();
  // A blink, then frames run without drawing, as a headless run does until its next screenshot.
  torch.setTorchMode("0", true);
  Step();
  torch.setTorchMode("0", false);
  Step(backend::DeviceOverlay::kFlashFrames + 1);
  frame();
  EXPECT_FALSE(near(pixel(5, 900), edge, 40.f / 255.f));
}

}  // namespace
}  // namespace backend_test
