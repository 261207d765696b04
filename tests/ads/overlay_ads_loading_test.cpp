// The loading overlay: warnings without an overlay, message and picture rotation, the default message
// and upper-casing, the slider on scaled time, and both ways of hiding.
#include <gtest/gtest.h>

#include "tests/ads/overlay_fixture.h"

namespace overlay_testing {
namespace {

using gunsim::AdsLoading;

// The tests call the static functions of AdsLoading and read the outcome from the one current
// overlay, so BuildOverlay has to come before any of the fixture's readers. Three calls move the
// same slider: ShowLoading fills it and then hides the content, SetUpdate takes it to a given
// value and leaves it there, and HideLoading runs it to full and then hides. A later call takes
// over from the movement in progress, starting at the slider's present value.
class AdsLoadingTest : public OverlayFixture {};

TEST_F(AdsLoadingTest, WithoutAnOverlayShowsAndHidesWarnAndProgressStaysSilent) {
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "overlay destroyed" : "no overlay made");
    if (destroyed) {
      BuildOverlay();
      engine::destroy(&Overlay()->object());
      // The step lets the destruction take effect before the static functions are called.
      Step();
    }
    log().clear();
    AdsLoading::ShowLoading("x", 1, true, true);
    AdsLoading::ShowNotice("x", 1);
    AdsLoading::HideLoading();
    AdsLoading::SetUpdate("x", 0.5f, 1, true);
    EXPECT_EQ(log().count("AdsLoading NULL"), 3);
    EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 3);
    // Four calls, three lines: the total shows that SetUpdate logged nothing at all, not merely no
    // warning.
    EXPECT_EQ(log().lines().size(), 3u);
  }
}

TEST_F(AdsLoadingTest, CreationHidesTheContentAndEmptiesTheSlider) {
  BuildOverlay();
  EXPECT_EQ(AdsLoading::instance.get(), Overlay());
  EXPECT_FALSE(ContentShown());
  EXPECT_FLOAT_EQ(Slider(), 0.f);
}

TEST_F(AdsLoadingTest, MessagesRotateThenFallBackToTheDefaultAndCanBeUpperCased) {
  struct Case {
    const char* name;
    // The parts are the pictures, the stock messages and the upper-case flag, in that order.
    OverlaySetup setup;
    std::vector<std::string> given;     // the message of each show
    std::vector<std::string> expected;  // what the label shows
  };
  const std::string def = AdsLoading::kDefaultMessage;
  // A given message does not use up a stock one: after "Given" the next empty show gets "A", not
  // "B". The last case has a letter that takes two bytes in UTF-8, which upper-casing byte by byte
  // would leave as it was.
  const Case cases[] = {
      {"stock messages in rotation", {{}, {"A", "B"}, false}, {"", "", ""}, {"A", "B", "A"}},
      {"a given message wins over the stock", {{}, {"A", "B"}, false}, {"Given", ""}, {"Given", "A"}},
      {"no stock messages", {{}, {}, false}, {"", ""}, {def, def}},
      {"upper-cased", {{}, {"Stock"}, true}, {"Time to break!", ""}, {"TIME TO BREAK!", "STOCK"}},
      {"upper-cased by code point", {{}, {}, true}, {"Wait a minute, café"}, {"WAIT A MINUTE, CAFÉ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh application for each case, so the rotation begins at the first stock message.
    Reboot();
    BuildOverlay(c.setup);
    for (size_t i = 0; i < c.given.size(); ++i) {
      AdsLoading::ShowLoading(c.given[i], 1, false, false);
      EXPECT_EQ(Label(), c.expected[i]) << "show " << i;
    }
  }
}

TEST_F(AdsLoadingTest, PicturesRotateOnlyWhenTheSpinnerIsAsked) {
  OverlaySetup setup;
  // The third name is left out of the asset store on purpose.
  setup.pictures = {"break_wide", "break_tall", "no_such_picture"};
  BuildOverlay(setup);
  struct Show {
    bool spinner, brake;
    const char* picture;  // what the ad-break image holds afterwards
    float ratio;          // the fitter's ratio afterwards
  };
  // The rows build on one another, since one overlay serves them all. The picture advances only in
  // rows with the spinner, so rows 0, 2, 3 and 4 take pictures 0, 1, 2 and 0. The ratio is width
  // over height: 200 / 100 gives 2 and 100 / 400 gives 0.25.
  const Show shows[] = {
      {true, true, "break_wide", 2.0f},
      {false, true, "break_wide", 2.0f},   // no spinner: the rotation does not move
      {true, false, "break_tall", 0.25f},  // taken (and fitted) although the picture stays hidden
      {true, true, "(none)", 0.25f},       // a name that loads nothing: no sprite, ratio unchanged
      {true, true, "break_wide", 2.0f},    // round again
  };
  for (size_t i = 0; i < std::size(shows); ++i) {
    SCOPED_TRACE(i);
    AdsLoading::ShowLoading("m", 1, shows[i].spinner, shows[i].brake);
    EXPECT_EQ(PictureName(), shows[i].picture);
    EXPECT_FLOAT_EQ(Overlay()->aspectRatioFitter->aspectRatio(), shows[i].ratio);
    EXPECT_EQ(SpinnerShown(), shows[i].spinner);
    EXPECT_EQ(PictureShown(), shows[i].brake);
    EXPECT_TRUE(ContentShown());
  }
}

TEST_F(AdsLoadingTest, ShowFillsTheSliderOnScaledTimeAndHidesAtOnceAtTheEnd) {
  BuildOverlay();
  AdsLoading::ShowLoading("", 2, true, true);
  EXPECT_TRUE(log().contains("AdsLoading ShowLoading"));
  Advance(1.0);
  EXPECT_NEAR(Slider(), 0.5f, 0.02f);
  engine::Time::setTimeScale(0);
  Advance(3.0);
  EXPECT_NEAR(Slider(), 0.5f, 0.02f) << "stands still at time scale 0";
  EXPECT_TRUE(ContentShown());
  engine::Time::setTimeScale(1);
  // One second of the two is still to run; the extra frame absorbs rounding in the summed steps.
  Advance(1.0 + 1.0 / 60);
  // The auto-hide finds the slider at exactly 1: hidden in the same step, without the 0.25 s run.
  EXPECT_FALSE(ContentShown());
  EXPECT_FALSE(SpinnerShown());
  EXPECT_FLOAT_EQ(Slider(), 0.f);
}

TEST_F(AdsLoadingTest, HideLoadingRunsTheSliderToFullOnRealTimeThenHides) {
  BuildOverlay();
  // Brings the slider to a known 0.4 while time still runs, so the movement after the freeze can
  // be told from a start at 0.
  AdsLoading::SetUpdate("Checking UMP...", 0.4f, 0.1f, true);
  Advance(0.2);
  ASSERT_FLOAT_EQ(Slider(), 0.4f);
  // With scaled time frozen, any movement below must come from real time.
  engine::Time::setTimeScale(0);
  AdsLoading::HideLoading();
  EXPECT_TRUE(log().contains("AdsLoading HideLoading"));
  EXPECT_EQ(Label(), AdsLoading::kDefaultMessage);
  EXPECT_FALSE(SpinnerShown());
  EXPECT_TRUE(ContentShown());
  // The hiding run takes 0.25 s: at 0.1 s the slider is between 0.4 and 1 with the content still
  // up, at 0.3 s the run is over.
  Advance(0.1);
  EXPECT_GT(Slider(), 0.4f);
  EXPECT_LT(Slider(), 1.0f);
  EXPECT_TRUE(ContentShown());
  Advance(0.2);
  EXPECT_FALSE(ContentShown());
  EXPECT_FLOAT_EQ(Slider(), 0.f);
}

TEST_F(AdsLoadingTest, HideLoadingShowsItsMessageUpperCasedWhenAsked) {
  BuildOverlay({{}, {}, true});
  AdsLoading::HideLoading("done");
  EXPECT_EQ(Label(), "DONE");
}

TEST_F(AdsLoadingTest, ProgressStepsMoveTheSliderAndTellTheCallback) {
  BuildOverlay({{}, {"stock"}, false});
  std::vector<std::string> told;
  Overlay()->callbackSetText = [&](const std::string& text) { told.push_back(text); };
  AdsLoading::SetUpdate("Data manager initialize...", 0.05f, 1.5f, true);
  EXPECT_EQ(told, std::vector<std::string>{"Data manager initialize..."}) << "told at once";
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(SpinnerShown());
  EXPECT_EQ(Label(), "Data manager initialize...");
  Advance(1.6);
  EXPECT_FLOAT_EQ(Slider(), 0.05f);
  EXPECT_TRUE(ContentShown()) << "nothing happens when a progress step ends";

  AdsLoading::SetUpdate("", 0.3f, 1.0f, false);  // no stock message, no default
  EXPECT_EQ(Label(), "");
  EXPECT_FALSE(SpinnerShown());
  Advance(0.5);
  float midway = Slider();
  EXPECT_GT(midway, 0.05f);
  // A show carries on from where the slider stands.
  AdsLoading::ShowLoading("", 10, false, false);
  Step();
  // The lower bound rules out a restart from 0. The upper one rules out a jump: one step of a
  // ten-second show moves the slider only slightly.
  EXPECT_GE(Slider(), midway);
  EXPECT_LT(Slider(), midway + 0.05f);
}

TEST_F(AdsLoadingTest, AShowDuringTheHidingTakesTheSliderOver) {
  BuildOverlay();
  AdsLoading::SetUpdate("step", 0.5f, 0.05f, false);
  Advance(0.1);
  AdsLoading::HideLoading();
  // Still inside the 0.25 s hiding run, so the next show meets it halfway.
  Advance(0.1);
  AdsLoading::ShowLoading("again", 5, false, false);
  Advance(0.5);  // past the end of the dropped hide
  // Had the old run survived, its end would have hidden the content of the new show.
  EXPECT_TRUE(ContentShown());
  EXPECT_LT(Slider(), 1.0f);
}

TEST_F(AdsLoadingTest, TheSettingsStepLoadsTheFirstPictureAndFillsAnEmptyStockList) {
  gunsim::AdsLoading* overlay = BuildOverlay({{"break_tall"}, {}, true});
  overlay->aspectRatioFitter.reset();  // looked up on the picture's object
  // No show is called in this test: the picture, the stock list and the label all come from this
  // one call.
  overlay->OnValidate();
  EXPECT_EQ(PictureName(), "break_tall");
  EXPECT_FLOAT_EQ(overlay->aspectRatioFitter->aspectRatio(), 0.25f);
  // The list keeps the default in its own case while the label is in capitals, so upper-casing
  // applies to the shown text and not to the stored message.
  EXPECT_EQ(overlay->messages, std::vector<std::string>{AdsLoading::kDefaultMessage});
  EXPECT_EQ(Label(), "WE APOLOGIZE FOR ANY INCONVENIENCE THE ADVERTISEMENT MAY CAUSE!");
}

}  // namespace
}  // namespace overlay_testing
