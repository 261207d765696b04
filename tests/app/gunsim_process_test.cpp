// The gunsim program as a user runs it: scenarios that pass and fail, every shipped scenario played
// headless, a screenshot of the start-up's loading screen, the road through the whole game as the
// default headless run, runs without a display or an audio device, and the window under a virtual
// display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/png_picture.h"
#include "tests/app/program_run.h"
#include "tests/support/app_fixture.h"

namespace app_test {
namespace {

const std::string kGunsim = shellQuote(GUNSIM_EXECUTABLE);

std::string scenario(const std::string& name) {
  return shellQuote((std::filesystem::path(APP_TEST_SCENARIOS) / name).string());
}

// Headless runs must not lean on a display or an audio device: the test takes both away.
const std::string kNoDevices = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa ";

bool hasProgram(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

class GunsimProcess : public ::testing::Test {
 protected:
  ProgramRun gunsim(const std::string& arguments) {
    return runProgram(kNoDevices + kGunsim + " --data-dir data " + arguments, dir_.path());
  }
  testing_support::TempDir dir_;
};

TEST_F(GunsimProcess, TapScenarioPassesAndItsScreenshotIsWritten) {
  ProgramRun run = gunsim("--headless --scenario " + scenario("tap_tab.txt"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("scenario passed"), std::string::npos) << run.output;
  PngPicture shot = PngPicture::read(dir_.path() / "shots" / "after-tap.png");
  ASSERT_TRUE(shot.ok) << run.output;
  EXPECT_EQ(shot.width, 1080);
  EXPECT_EQ(shot.height, 1920);
}

struct FailingCase {
  const char* file;
  int status;
  const char* message;  // what the program must say, file name and line included
};

TEST_F(GunsimProcess, FailingScenariosSayWhereAndWhatWasFound) {
  const FailingCase cases[] = {
      {"expect_absent_object.txt", 1,
       "expect_absent_object.txt:4: expect exists HomeCanvas/NoSuchButton: no object at "
       "'HomeCanvas/NoSuchButton'"},
      {"expect_wrong_text.txt", 1,
       "expect_wrong_text.txt:3: expect text HomeCanvas/ListArea/PageShooting/Viewport/Content/VIPER9/Name "
       "\"VIPER10\": the label shows \"VIPER9\""},
      {"expect_missing_log.txt", 1,
       "expect_missing_log.txt:2: expect log \"Home: never written\": no line equal to"},
      {"tap_hidden_object.txt", 1,
       "tap_hidden_object.txt:3: tap HomeCanvas/ListArea/PageFps: 'HomeCanvas/ListArea/PageFps' is not "
       "active"},
      {"unknown_command.txt", 2, "unknown_command.txt:2: unknown command 'wiggle'"},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.file);
    ProgramRun run = gunsim("--headless --scenario " + scenario(c.file));
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

// Every scenario the game ships (the road and one per screen) plays headless to its end, and nothing
// in it is reported as an exception or a picture or sound that cannot be read.
TEST_F(GunsimProcess, EveryShippedScenarioPassesCleanly) {
  const std::filesystem::path folder = std::filesystem::path(GUNSIM_ASSETS_DIR) / "scenarios";
  int scenarios = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    ++scenarios;
    SCOPED_TRACE(entry.path().filename().string());
    // Each scenario plays a fresh install: what one unlocks must not change what the next one meets.
    std::filesystem::remove_all(dir_.path() / "data");
    ProgramRun run = gunsim("--headless --scenario " + shellQuote(entry.path().string()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[exception]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("cannot be read from"), std::string::npos) << run.output;
  }
  EXPECT_GT(scenarios, 1);
}

TEST_F(GunsimProcess, HeadlessScreenshotShowsTheStartUpsLoadingScreen) {
  ProgramRun run = gunsim("--headless --seconds 1 --screenshot start.png");
  ASSERT_EQ(run.status, 0) << run.output;
  PngPicture shot = PngPicture::read(dir_.path() / "start.png");
  ASSERT_TRUE(shot.ok);
  ASSERT_EQ(shot.width, 1080);
  ASSERT_EQ(shot.height, 1920);
  // The overlay's background in an empty corner and beside the title.
  const Rgba background = shot.at(30, 1880);
  EXPECT_EQ(shot.at(1050, 30), background);
  EXPECT_EQ(shot.countDifferent(20, 340, 40, 120, background), 0);
  // The game's title over the upper half, the loading message, and the bar's blue fill at its start.
  EXPECT_GT(shot.countDifferent(100, 340, 880, 120, background), 5000);
  EXPECT_GT(shot.countDifferent(100, 1250, 880, 100, background), 1000);
  EXPECT_EQ(shot.at(140, 1660), (Rgba{60, 141, 255, 255}));
}

TEST_F(GunsimProcess, DefaultHeadlessRunIsTheRoadWithItsScreenshots) {
  ProgramRun run = gunsim("--headless");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("road.txt"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[exception]"), std::string::npos) << run.output;
  for (const char* name : {"01-loading.png", "02-consent-form.png", "03-splash-ad.png", "04-splash-popup.png",
                           "06-home.png", "08-collab-native.png", "09-mode1.png", "12-mode2.png",
                           "14-mode3-range.png", "16-app-open-ad.png", "17-back-in-the-game.png"})
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "out" / "screenshots" / "road" / name)) << name << "\n"
                                                                                              << run.output;
}

// The road is a first launch: run twice in one folder without --data-dir, it starts afresh each time
// in a data directory of its own, and leaves the default one alone.
TEST_F(GunsimProcess, TheRoadStartsAfreshOnEveryRun) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    ProgramRun run = runProgram(kNoDevices + kGunsim + " --headless", dir_.path());
    ASSERT_EQ(run.status, 0) << "run " << attempt << "\n" << run.output;
  }
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "out" / "road-data"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "gunsim-data"));
}

TEST_F(GunsimProcess, WithoutADisplayTheWindowedStartRunsHeadless) {
  ProgramRun run = runProgram(
      "env -u DISPLAY -u WAYLAND_DISPLAY " + kGunsim + " --data-dir data --seconds 0.2", dir_.path());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("running headless instead"), std::string::npos) << run.output;
}

TEST_F(GunsimProcess, WindowStartsUnderAVirtualDisplay) {
  if (!hasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  // Under the address sanitizer, SDL's X11 and D-Bus modules leave small allocations behind when they
  // are unloaded; those are not the game's, so leak checking is off for this one run.
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string options = std::string(asan ? asan : "") + ":detect_leaks=0";
  ProgramRun run =
      runProgram("ASAN_OPTIONS=" + shellQuote(options) + " SDL_AUDIODRIVER=dummy xvfb-run -a " + kGunsim +
                     " --data-dir data --scene GameShooting --seconds 1 --screenshot window.png",
                 dir_.path());
  ASSERT_EQ(run.status, 0) << run.output;
  long frames = 0, drawn = 0;
  double seconds = 0;
  size_t at = run.output.find("gunsim: ");
  ASSERT_NE(run.output.find(" frames in "), std::string::npos) << run.output;
  for (; at != std::string::npos; at = run.output.find("gunsim: ", at + 1))
    if (std::sscanf(run.output.c_str() + at, "gunsim: %ld frames in %lf s, %ld drawn", &frames, &seconds,
                    &drawn) == 3)
      break;
  // A second paced at 60 frames a second: never more than the pace allows. How many fewer a loaded
  // machine (or the sanitizers) manages says nothing about the game, so the lower bound only shows
  // that the loop ran. The still home screen is drawn once or a few times, not every frame.
  EXPECT_GE(frames, 1) << run.output;
  EXPECT_LE(frames, 75) << run.output;
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, std::max(1L, frames / 2)) << run.output;
  PngPicture shot = PngPicture::read(dir_.path() / "window.png");
  ASSERT_TRUE(shot.ok);
  EXPECT_EQ(shot.width, 1080);
  EXPECT_EQ(shot.height, 1920);
}

TEST_F(GunsimProcess, HelpListsTheOptions) {
  ProgramRun help = gunsim("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--headless", "--scenario", "--screenshot", "--data-dir", "--seconds", "--scene",
                             "--window", "F1", "Escape", "Exit status"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

struct RefusedRun {
  const char* arguments;  // after --data-dir; {} stands for the scenario file the case writes
  const char* scenario;   // the scenario file's text, when the case has one
  const char* message;    // what the program must say
};

// Every refusal ends at once with status 2 and says what is wrong (and where, in a scenario), before a
// frame runs: no float-to-int overflow, no run that never ends, no empty pass.
TEST_F(GunsimProcess, BadCommandLinesAndScenarioLinesAreRefusedWithWhatIsWrong) {
  const RefusedRun cases[] = {
      {"--frobnicate", nullptr, "gunsim: The following argument was not expected: --frobnicate"},
      {"--seconds soon", nullptr, "gunsim: --seconds: Value soon is not a finite number"},
      {"--headless --seconds inf", nullptr, "gunsim: --seconds: Value inf is not a finite number"},
      {"--headless --seconds nan", nullptr, "gunsim: --seconds: Value nan is not a finite number"},
      {"--headless --seconds -1", nullptr, "gunsim: --seconds: Value -1 not in range"},
      {"--headless --seconds 1e300", nullptr, "gunsim: --seconds: Value 1e300 not in range"},
      {"--window 0x960", nullptr, "gunsim: --window: Value 0x960 is not a size such as 540x960"},
      {"--window 99999999999x960", nullptr, "gunsim: --window: Value 99999999999x960 is not a size"},
      {"--scene", nullptr, "gunsim: --scene: 1 required NAME missing"},
      {"--headless --seconds 0 --scene NoSuchScene", nullptr,
       "gunsim: no scene named 'NoSuchScene' is registered; the registered scenes are:\n  CameraFeed\n  "
       "FpsTarget"},
      {"--headless --scenario no-such-file.txt", nullptr,
       "gunsim: --scenario: File does not exist: no-such-file.txt"},
      {"--headless --scenario .", nullptr, "gunsim: --scenario: File is actually a directory: ."},
      {"--headless --scenario {}", "", "s.txt: the scenario holds no command"},
      {"--headless --scenario {}", "# only a comment\n\n", "s.txt: the scenario holds no command"},
      {"--headless --scenario {}", "frames 1\nseconds inf\n", "s.txt:2: not a number for seconds: 'inf'"},
      {"--headless --scenario {}", "seconds nan", "s.txt:1: not a number for seconds: 'nan'"},
      {"--headless --scenario {}", "seconds 1e300", "s.txt:1: seconds takes at most 1000000"},
      {"--headless --scenario {}", "frames 3000000000",
       "s.txt:1: frames takes a whole number from 0 to 2147483647"},
      {"--headless --scenario {}", "frames 1e300",
       "s.txt:1: frames takes a whole number from 0 to 2147483647"},
      {"--headless --scenario {}", "tap nan 10", "s.txt:1: not a number for X: 'nan'"},
  };
  for (const RefusedRun& c : cases) {
    SCOPED_TRACE(c.arguments + std::string(c.scenario ? std::string(" with \"") + c.scenario + "\"" : ""));
    std::string arguments = c.arguments;
    if (c.scenario) {
      std::ofstream(dir_.path() / "s.txt", std::ios::binary | std::ios::trunc) << c.scenario;
      arguments.replace(arguments.find("{}"), 2, "s.txt");
    }
    ProgramRun run = gunsim(arguments);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("gunsim: ran"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("scenario passed"), std::string::npos) << run.output;
  }
}

TEST_F(GunsimProcess, TheSceneOptionStartsAtARegisteredScene) {
  ProgramRun run = gunsim("--headless --scene GameShooting --seconds 0.1 --screenshot home.png");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(PngPicture::read(dir_.path() / "home.png").ok) << run.output;
}

TEST_F(GunsimProcess, TheWeaponSamplesAmmunitionLabelReadsBelowItsButtons) {
  ProgramRun run = gunsim("--headless --scene WeaponSample --seconds 0.3 --screenshot sample.png");
  ASSERT_EQ(run.status, 0) << run.output;
  PngPicture shot = PngPicture::read(dir_.path() / "sample.png");
  ASSERT_TRUE(shot.ok) << run.output;
  // The controls' rectangles overlap: the buttons at (500, 555) and (630, 555), 120 x 75, the label
  // at (470, 585), 250 x 50. The buttons' faces keep to the top of their rectangles (the light's on,
  // the weapon empty, so the light switch and the reload button show)...
  const Rgba navy{44, 62, 102, 255}, gold{245, 179, 53, 255};
  EXPECT_EQ(shot.at(520, 570), navy);
  EXPECT_EQ(shot.at(650, 570), gold);
  // ...so the label's text, from 590 px down, has no button behind it.
  const int x = 470, y = 590, w = 280, h = 45;
  for (Rgba face : {navy, gold}) EXPECT_EQ(shot.countDifferent(x, y, w, h, face), w * h);
  const Rgba background = shot.at(460, 600);
  EXPECT_GT(shot.countDifferent(x, y, w, h, background), 300) << "the text itself";
}

}  // namespace
}  // namespace app_test
