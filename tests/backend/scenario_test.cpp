// Scenarios: reading (every line checked before anything runs) and running against a small UI, with
// pointer commands through the overlays, keys, the accelerometer, the SDK stand-ins, screenshots and
// quitting.
#include <gtest/gtest.h>

#include <sstream>

#include "backend/ads_overlay.h"
#include "backend/scenario_runner.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/sdks.h"
#include "tests/backend/backend_fixture.h"

namespace backend_test {
namespace {

using backend::Scenario;
using backend::ScenarioError;
using backend::ScenarioOp;

TEST(ScenarioParse, ReadsCommandsSkippingCommentsAndKeepingQuotedText) {
  Scenario s = Scenario::parse(
      "# a tour\n"
      "\n"
      "frames 3\n"
      "  tap HomeCanvas/BtnSetting   # the settings button\n"
      "tap 540 960\n"
      "drag Reload by 0 -400 frames 4\n"
      "drag 10 10 to Target\n"
      "expect text Title \"Gun #1 is ready\"\n"
      "sdk ads nofill ca-app-pub-1/2 0.5\n"
      "key escape\n",
      "t.txt");
  ASSERT_EQ(s.commands.size(), 8u);
  EXPECT_EQ(s.commands[0].op, ScenarioOp::Frames);
  EXPECT_EQ(s.commands[0].count, 3);
  EXPECT_EQ(s.commands[1].line, 4);
  EXPECT_EQ(*s.commands[1].target.path, "HomeCanvas/BtnSetting");
  // The indent, the trailing comment and the spaces before it are gone from the kept source.
  EXPECT_EQ(s.commands[1].source, "tap HomeCanvas/BtnSetting");
  // An empty path marks a target given as a point, so code has to test path before dereferencing
  // it.
  EXPECT_FALSE(s.commands[2].target.path);
  EXPECT_EQ(s.commands[2].target.point, (Vec2{540, 960}));
  EXPECT_TRUE(s.commands[3].dragBy);
  EXPECT_EQ(s.commands[3].by, (Vec2{0, -400}));
  EXPECT_EQ(s.commands[3].count, 4);
  EXPECT_EQ(*s.commands[4].to.path, "Target");
  // This drag names no frame count and gets the default of 10; the one before it asked for 4.
  EXPECT_EQ(s.commands[4].count, 10);
  EXPECT_EQ(s.commands[5].text, "Gun #1 is ready");
  // The words after sdk are kept as one string. The parser does not judge them: a bad one is
  // refused when the command runs, as the "sdk ads wobble" case further down shows.
  EXPECT_EQ(s.commands[6].text, "ads nofill ca-app-pub-1/2 0.5");
  EXPECT_EQ(s.commands[7].key, engine::Key::Escape);
}

TEST(ScenarioParse, ABadLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Several cases sit on the edge of a range. 2147483647 is the largest int, so 2147483648 is one
  // too many for frames, and a drag refuses both 0 and 1e10. The words nan and -inf count as not
  // being numbers, so they cannot slip through as coordinates.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"frames", "usage: frames N"},
      {"frames 2.5", "frames takes a whole number from 0 to 2147483647"},
      {"frames 2147483648", "frames takes a whole number from 0 to 2147483647"},
      {"seconds -1", "seconds cannot be negative"},
      {"tap 10", "usage: tap PATH | tap X Y"},
      {"drag A sideways", "usage: drag FROM to TO [frames N] | drag FROM by DX DY [frames N]"},
      {"drag A by 1 2 frames 0", "a drag takes from 1 to 2147483647 frames"},
      {"drag A by 1 2 frames 1e10", "a drag takes from 1 to 2147483647 frames"},
      {"drag A by nan 2", "not a number for DX: 'nan'"},
      {"accel 0 -inf 1", "not a number for Y: '-inf'"},
      {"key Hyper", "unknown key 'Hyper'"},
      {"accel 0 1", "usage: accel X Y Z"},
      {"expect text A", "usage: expect text PATH \"TEXT\""},
      {"expect colour A red", "unknown expectation 'colour'"},
      {"expect log \"open", "a quote is not closed"},
      {"screenshot", "usage: screenshot FILE"},
      {"scene", "usage: scene NAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      // A valid command and a comment come first, so the bad line is the third. The error has to
      // report 3 even though it would have been only the second command.
      Scenario::parse(std::string("frames 1\n# note\n") + c.line + "\n");
      // Reached only when parse returns instead of throwing, which means the bad line was
      // accepted.
      ADD_FAILURE() << "accepted";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.line(), 3);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Sets up a button that counts its clicks, a label that repeats the count and an inactive image,
// so a command's effect can be read from clicks_, the log or the label. Positions count from the
// lower left: the button spans x 100 to 400 and y 100 to 300, which puts its centre at 250, 200.
class ScenarioRunnerTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    auto* canvas = makeCanvas("UI");
    auto* image = makeImage(canvas, "Button", {100, 100, 300, 200}, Color::white());
    image->object().addComponent<engine::Button>()->onClick().addListener([this] {
      ++clicks_;
      engine::logInfo("clicked " + std::to_string(clicks_));
      // The listener is added before label_ is assigned, hence the null check.
      if (label_) label_->setText("Clicks: " + std::to_string(clicks_));
    });
    label_ = makeRect(canvas, "Label", {100, 400, 600, 100})->object().addComponent<engine::Text>();
    label_->setText("Clicks: 0");
    auto* hidden = makeImage(canvas, "Hidden", {600, 100, 100, 100}, Color::white());
    hidden->object().setActive(false);
  }
  // Each call parses its text and uses a new runner, but the app, the world and clicks_ carry
  // over. A test can therefore split a scenario over several calls and look at the state between
  // them. A parse error leaves as a ScenarioError and not as a failed result.
  backend::ScenarioResult run(const std::string& text) {
    backend::ScenarioRunner runner(presentation(), out_);
    return runner.run(Scenario::parse(text, "s.txt"));
  }
  int clicks_ = 0;
  engine::Text* label_ = nullptr;
  std::ostringstream out_;
};

TEST_F(ScenarioRunnerTest, TapsByPathAndByPointReachTheButton) {
  auto r =
      run("frames 1\n"
          "tap UI/Button\n"
          "tap 250 200\n"
          "tap 900 900\n"
          "expect text UI/Label \"Clicks: 2\"\n"
          "expect log \"clicked 2\"\n"
          "expect log-prefix \"clicked\"\n"
          "expect exists UI/Hidden\n"
          "expect inactive UI/Hidden\n"
          "expect active UI/Button\n"
          "expect absent UI/Nothing\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_EQ(clicks_, 2);
  // One frame for the frames command and two for each of the three taps make 7; the expectations
  // use none.
  EXPECT_EQ(r.framesRun, 7);
}

TEST_F(ScenarioRunnerTest, TheFirstFailedExpectationEndsTheRunWithWhatWasFound) {
  struct Case {
    const char* command;
    const char* message;
  };
  const Case cases[] = {
      {"expect text UI/Label \"Clicks: 9\"", "the label shows \"Clicks: 1\""},
      {"expect log \"clicked 9\"",
       "no line equal to \"clicked 9\" was logged; the last line logged was \"clicked 1\""},
      {"expect log-prefix \"boom\"", "no line starting with \"boom\" was logged"},
      {"expect active UI/Hidden", "'UI/Hidden' is not active"},
      {"expect inactive UI/Button", "'UI/Button' is active"},
      {"expect exists UI/Nothing", "no object at 'UI/Nothing'"},
      {"expect absent UI/Button", "an object exists at 'UI/Button'"},
      {"expect text UI/Button \"x\"", "'UI/Button' has no label"},
      {"tap UI/Hidden", "'UI/Hidden' is not active"},
      {"tap UI/Nothing", "no object at 'UI/Nothing'"},
      {"sdk ads wobble", "the SDK stand-ins refused it: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // All cases share one fixture, so the count starts again from 0 here. The first tap then makes
    // it 1, and the label and the log read "Clicks: 1" and "clicked 1" in each case.
    clicks_ = 0;
    auto r = run(std::string("tap UI/Button\n") + c.command + "\ntap UI/Button\n");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.message.rfind(std::string("s.txt:2: ") + c.command + ": " + c.message, 0), 0u) << r.message;
    EXPECT_EQ(clicks_, 1);  // nothing after the failure ran
  }
}

// Key state belongs to the app's input and not to the runner, so Escape is still down after the
// first run has ended, and a later run can release it. Escape also serves as the back key.
TEST_F(ScenarioRunnerTest, KeysTheAccelerometerAndAShakeReachTheInput) {
  auto& input = app().service<engine::Input>();
  auto r = run("keydown Escape\n");
  EXPECT_TRUE(input.keyDown(engine::Key::Escape));
  r = run("keyup Escape\n");
  EXPECT_TRUE(input.backKeyReleased());
  r = run("accel 0 2.3 0\n");
  EXPECT_EQ(input.acceleration(), (Vec3{0, 2.3f, 0}));
  // A shake: every reading of the burst is long enough and not pointing down, then the phone rests.
  backend::DeviceControls& controls = presentation().controls();
  controls.shake();
  int strong = 0;
  // Two frames more than the burst lasts, so the last reading is the resting one. The controls set
  // the reading before each step, and the step makes it visible to the input.
  for (int i = 0; i < backend::DeviceControls::kShakeFrames + 2; ++i) {
    controls.beforeFrame();
    Step();
    Vec3 a = input.acceleration();
    // Both conditions matter: a reading of 0, -2.3, 0 is longer than 2.25 but points down, so it
    // does not count.
    if (a.length() > 2.25f && a.y > -1.5f) ++strong;
  }
  // One frame of the burst may be missed.
  EXPECT_GE(strong, backend::DeviceControls::kShakeFrames - 1);
  EXPECT_EQ(input.acceleration(), backend::DeviceControls::kRestingReading);
  EXPECT_TRUE(run("shake\n").passed);
}

TEST_F(ScenarioRunnerTest, LeavingAndReturningAreTheAdsSdkNotices) {
  auto r = run("background\nbackground\nforeground\nforeground\nframes 1\n");
  ASSERT_TRUE(r.passed) << r.message;
  auto& standIns = app().service<sdk::Sdks>().standIns();
  standIns.deliverAll();
  auto notices = standIns.callLog().named("MobileAds.appStateChanged");
  ASSERT_EQ(notices.size(), 2u);  // a second leave or return without the other is no news
  EXPECT_EQ(notices[0].args, std::vector<std::string>{"Background"});
  EXPECT_EQ(notices[1].args, std::vector<std::string>{"Foreground"});
}

// The two taps on the button are the same command, and only the ad between them differs. A tap
// that the ad takes is not a failure, so the run goes on and clicks_ has to show which tap
// arrived.
TEST_F(ScenarioRunnerTest, AnAdOnScreenTakesTheTapsUntilItsCloseButtonIsTapped) {
  auto& ads = app().service<sdk::Sdks>().standIns().simulatedAds();
  std::shared_ptr<sdk::InterstitialAd> shown;
  ads.scriptShow("*", {sdk::ShowStep::opened()});  // held open
  ads.loadInterstitial(
      "ca-app-pub-3940256099942544/1033173712", {},
      [&](std::shared_ptr<sdk::InterstitialAd> ad, std::optional<sdk::LoadAdError>) { shown = ad; });
  // The ad arrives through the load callback while the app steps, so shown is still empty until
  // these frames have run.
  Step(2);
  ASSERT_TRUE(shown);
  shown->show();
  Step(2);
  ASSERT_TRUE(ads.onScreen());
  engine::Rect close = backend::AdsOverlay::closeButtonRect(1080, 1920);
  // The overlay's rectangle counts y from the top and tap counts it from the bottom, so y is taken
  // from the screen height of 1920.
  std::string tapClose =
      "tap " + std::to_string(int(close.center().x)) + " " + std::to_string(int(1920 - close.center().y));
  auto r = run("tap UI/Button\n" + tapClose + "\nframes 2\ntap UI/Button\n");
  ASSERT_TRUE(r.passed) << r.message;
  EXPECT_FALSE(ads.onScreen());
  EXPECT_EQ(clicks_, 1);  // the tap under the ad never reached the game
}

TEST_F(ScenarioRunnerTest, ScreenshotsAreWrittenAndQuitEndsTheRun) {
  testing_support::TempDir dir;
  // The test does not create the shots folder, so the screenshot command has to make it.
  auto file = dir.path() / "shots" / "one.png";
  auto r = run("frames 1\nscreenshot " + file.string() + "\nquit\ntap UI/Button\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(r.screenshots, 1);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(clicks_, 0);
  EXPECT_TRUE(app().hasQuit());
}

// The scene name is looked up when the command runs, not when it is parsed: an unknown name gives
// a failed result and no ScenarioError.
TEST_F(ScenarioRunnerTest, SceneLoadsARegisteredSceneAndRefusesAnUnknownOne) {
  bool built = false;
  app().scenes().registerScene("Range", [&](engine::Application&) { built = true; });
  auto r = run("scene Range\n");
  ASSERT_TRUE(r.passed) << r.message;
  EXPECT_TRUE(built);
  EXPECT_EQ(app().scenes().activeSceneName(), "Range");
  r = run("scene Nowhere\n");
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.message.find("no scene named 'Nowhere' is registered"), std::string::npos) << r.message;
}

}  // namespace
}  // namespace backend_test
