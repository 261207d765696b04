// Reading the gunsim command line.
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <string_view>

#include "backend/scenario.h"

namespace gunsim_app {
namespace {

constexpr const char* kDescription =
    "Without options gunsim opens a portrait window (540 x 960) showing the 1080 x 1920 screen, with\n"
    "sound. With --headless it runs the same frames on a fixed step of 1/60 s, without a window or an\n"
    "audio device, as fast as the machine allows.";

constexpr const char* kFooter =
    "The game starts at its first scene, InitScene. A headless run without --scenario or --seconds\n"
    "plays the road assets/scenarios/road.txt through the whole game, which writes its screenshots\n"
    "to out/screenshots/road. The road is a first launch: without --data-dir it starts from empty\n"
    "data in out/road-data, made afresh on every run.\n"
    "\n"
    "In the window the mouse is the finger. Keys: Escape is the back key; F1 shakes the phone;\n"
    "F2 shows or hides the torch's state; F3 leaves the app and returns to it (losing the window's\n"
    "focus also leaves it).\n"
    "\n"
    "Exit status: 0 done, 1 a scenario failed, 2 wrong arguments, an unreadable scenario or an unknown\n"
    "scene, 3 the screenshot could not be written.";

// A whole number from 1 up that an int holds.
std::optional<int> positiveInt(std::string_view text) {
  int value = 0;
  // from_chars takes a view without a terminator, skips no leading blanks and reports overflow as
  // an error.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "540px" parses as 540 but stops at 'p'.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// "WxH", such as 540x960.
std::optional<std::pair<int, int>> windowSize(const std::string& text) {
  // Only the first 'x' splits the text. In "540x960x2" the height part is "960x2", which
  // positiveInt refuses.
  size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto w = positiveInt(std::string_view(text).substr(0, x));
  // When 'x' is the last character, substr starts exactly at the end and gives an empty view,
  // which positiveInt turns into nullopt.
  auto h = positiveInt(std::string_view(text).substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

// A validator that adds nothing to the option's name in --help (the help text says what it checks).
CLI::Validator unnamed(CLI::Validator validator) { return validator.description(""); }

// CLI11's range check lets NaN through (it compares false both ways), and "inf" would run forever.
const CLI::Validator kFinite(
    [](std::string& text) {
      double value = 0;
      // An empty string is CLI11's sign that the value passed; any other string is the error text.
      if (CLI::detail::lexical_cast(text, value) && std::isfinite(value)) return std::string();
      return "Value " + text + " is not a finite number";
    },
    "");

// Runs the same parser that later fills the options, so what passes here can also be converted
// there.
const CLI::Validator kWindowSize(
    [](std::string& text) {
      return windowSize(text) ? std::string() : "Value " + text + " is not a size such as 540x960";
    },
    "");

}  // namespace

// Most values are parsed into locals first and copied to the options only after the whole line has
// been accepted. The optional fields thus stay empty unless their option was given.
std::optional<int> parseCommandLine(int argc, char** argv, Options& o) {
  CLI::App cli(kDescription, "gunsim");
  cli.footer(kFooter);
  cli.failure_message([](const CLI::App*, const CLI::Error& e) {
    return "gunsim: " + std::string(e.what()) + "\nRun with --help for more information.\n";
  });

  // dataDir starts from the default in the options, so it can be written back below whether or not
  // --data-dir was given.
  std::string scenario, screenshot, scene, window, dataDir = o.dataDir.string();
  double seconds = 0;
  // Bound straight to the options, unlike the values held in locals.
  cli.add_flag("--headless", o.headless, "run without a window and without sound");
  // The returned Option pointers are kept because, after parsing, each converts to true when its
  // option was on the command line.
  CLI::Option* scenarioOption =
      cli.add_option("--scenario", scenario,
                     "headless: run the scenario FILE (docs/scenarios.md);\nexit 1 if it fails")
          ->type_name("FILE")
          ->check(unnamed(CLI::ExistingFile));
  // The upper limit appears in the help text and in the range check from the same constant, so the
  // two stay in step.
  CLI::Option* secondsOption =
      cli.add_option("--seconds", seconds,
                     "headless: run N seconds of game time instead of the road;\nwindowed: close the window "
                     "after N seconds (N from 0 to " +
                         std::to_string(int(backend::kMaxRunSeconds)) + ")")
          ->type_name("N")
          ->check(kFinite)
          ->check(unnamed(CLI::Range(0.0, backend::kMaxRunSeconds)));
  CLI::Option* sceneOption =
      cli.add_option("--scene", scene, "start at the registered scene NAME instead of InitScene")
          ->type_name("NAME");
  CLI::Option* screenshotOption =
      cli.add_option(
             "--screenshot", screenshot,
             "at the end, draw the frame off screen and write it to PATH\nas a PNG of the screen's size "
             "(1080 x 1920 in portrait)")
          ->type_name("PATH");
  CLI::Option* dataDirOption =
      cli.add_option("--data-dir", dataDir, "the persistent data directory (default ./gunsim-data)")
          ->type_name("DIR");
  CLI::Option* windowOption =
      cli.add_option("--window", window, "the window's size in pixels (default 540x960)")
          ->type_name("WxH")
          ->check(kWindowSize);

  // CLI11 reports --help by throwing as well, as a ParseError whose exit code is 0.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit() prints the help or the failure message and returns CLI11's own code. Those codes are
    // folded into the program's two: 0 stays 0, everything else becomes 2.
    int status = cli.exit(e);
    return status == 0 ? kExitOk : kExitUsage;
  }

  if (*scenarioOption) {
    o.scenario = scenario;
    // A scenario switches to headless mode by itself, so --headless need not be given with it.
    o.headless = true;
  }
  // Copied only when given, so that "--seconds 0" remains distinct from no --seconds at all.
  if (*secondsOption) o.seconds = seconds;
  if (*sceneOption) o.scene = scene;
  if (*screenshotOption) o.screenshot = screenshot;
  o.dataDir = dataDir;
  // Tells an explicit directory from the default even when both have the same name; the headless
  // road replaces only a directory that was not given.
  o.dataDirGiven = bool(*dataDirOption);
  // The dereference relies on kWindowSize having accepted this very text during the parse. Without
  // that check an odd size would leave an empty optional here.
  if (*windowOption) std::tie(o.windowWidth, o.windowHeight) = *windowSize(window);
  return std::nullopt;
}

}  // namespace gunsim_app
