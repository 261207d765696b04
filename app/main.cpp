// gunsim: the game in a window (the default), or headless on a fixed frame step, driven by a scenario.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/demo_scene.h"
#include "backend/game_window.h"
#include "backend/presentation.h"
#include "backend/scenario_runner.h"
#include "backend/sdl_session.h"
#include "content/game_content.h"
#include "engine/core/engine.h"
#include "sdk/sdks.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitScenarioFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitScreenshotFailed = 3;

void printHelp() {
  std::printf(
      "usage: gunsim [options]\n"
      "\n"
      "Without options gunsim opens a portrait window (540 x 960) showing the 1080 x 1920 screen, with\n"
      "sound. With --headless it runs the same frames on a fixed step of 1/60 s, without a window or an\n"
      "audio device, as fast as the machine allows.\n"
      "\n"
      "  --headless         run without a window and without sound\n"
      "  --scenario FILE    headless: run the scenario FILE (docs/scenarios.md); exit 1 if it fails\n"
      "  --seconds N        headless: run N seconds of game time instead of the tour;\n"
      "                     windowed: close the window after N seconds\n"
      "  --screenshot PATH  at the end, draw the frame off screen and write it to PATH as a PNG\n"
      "                     of the screen's size (1080 x 1920 in portrait)\n"
      "  --data-dir DIR     the persistent data directory (default ./gunsim-data)\n"
      "  --window WxH       the window's size in pixels (default 540x960)\n"
      "  --help             this text\n"
      "\n"
      "A headless run without --scenario or --seconds plays the tour assets/scenarios/tour.txt, which\n"
      "writes its screenshots to out/screenshots.\n"
      "\n"
      "In the window the mouse is the finger. Keys: Escape is the back key; F1 shakes the phone;\n"
      "F2 shows or hides the torch's state; F3 leaves the app and returns to it (losing the window's\n"
      "focus also leaves it).\n"
      "\n"
      "Exit status: 0 done, 1 a scenario failed, 2 wrong arguments or an unreadable scenario,\n"
      "3 the screenshot could not be written.\n");
}

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> scenario;
  std::optional<std::filesystem::path> screenshot;
  std::optional<double> seconds;
  std::filesystem::path dataDir = "gunsim-data";
  int windowWidth = 540, windowHeight = 960;
};

// Fills options; returns an exit status when the program should stop at once.
std::optional<int> parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "gunsim: %s needs %s\n", arg.c_str(), what);
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return kExitOk;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--scenario") {
      auto v = value("a file");
      if (!v) return kExitUsage;
      o.scenario = *v;
      o.headless = true;
    } else if (arg == "--screenshot") {
      auto v = value("a file");
      if (!v) return kExitUsage;
      o.screenshot = *v;
    } else if (arg == "--seconds") {
      auto v = value("a number of seconds");
      if (!v) return kExitUsage;
      char* end = nullptr;
      double s = std::strtod(v->c_str(), &end);
      if (end == v->c_str() || *end || s < 0) {
        std::fprintf(stderr, "gunsim: --seconds needs a number of seconds, not '%s'\n", v->c_str());
        return kExitUsage;
      }
      o.seconds = s;
    } else if (arg == "--data-dir") {
      auto v = value("a folder");
      if (!v) return kExitUsage;
      o.dataDir = *v;
    } else if (arg == "--window") {
      auto v = value("a size such as 540x960");
      if (!v) return kExitUsage;
      int w = 0, h = 0;
      char tail = 0;
      if (std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1) {
        std::fprintf(stderr, "gunsim: --window needs a size such as 540x960, not '%s'\n", v->c_str());
        return kExitUsage;
      }
      o.windowWidth = w, o.windowHeight = h;
    } else {
      std::fprintf(stderr, "gunsim: unknown argument '%s' (try --help)\n", arg.c_str());
      return kExitUsage;
    }
  }
  return std::nullopt;
}

void loadFirstScene(engine::Application& app) {
  gunsim::RegisterGameContent(app);
  gunsim_app::RegisterDemoScene(app);
  app.scenes().loadSceneNow(gunsim_app::kDemoSceneName);
}

int finish(backend::Presentation& presentation, const Options& o) {
  if (!o.screenshot) return kExitOk;
  if (!presentation.screenshot(*o.screenshot)) return kExitScreenshotFailed;
  std::printf("gunsim: screenshot written to %s\n", o.screenshot->c_str());
  return kExitOk;
}

int runHeadless(const Options& o) {
  // Nothing here opens a display or an audio device; should any SDL code try, it finds none.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::optional<backend::Scenario> scenario;
  std::filesystem::path file;
  if (o.scenario || !o.seconds) {
    file = o.scenario ? *o.scenario : std::filesystem::path(GUNSIM_ASSETS_DIR) / "scenarios" / "tour.txt";
    try {
      scenario = backend::Scenario::load(file);
    } catch (const backend::ScenarioError& e) {
      std::fprintf(stderr, "gunsim: %s:%d: %s\n", file.c_str(), e.line(), e.what());
      return kExitUsage;
    }
  }
  engine::AppConfig config;
  config.dataDirectory = o.dataDir;
  config.headless = true;
  engine::Application app(config);
  backend::Presentation presentation(app);
  // The runner listens to the log from before the first scene is built, so its lines can be expected.
  std::optional<backend::ScenarioRunner> runner;
  if (scenario) runner.emplace(presentation);
  loadFirstScene(app);
  if (!scenario) {
    std::printf("gunsim: %.1f s of game time headless\n", *o.seconds);
    app.advance(*o.seconds);
    std::printf("gunsim: ran %llu frames\n", (unsigned long long)app.time().frameCount);
    return finish(presentation, o);
  }
  std::printf("gunsim: headless, scenario %s\n", file.c_str());
  backend::ScenarioResult result = runner->run(*scenario);
  if (!result.passed) {
    std::fprintf(stderr, "gunsim: scenario failed: %s\n", result.message.c_str());
    return kExitScenarioFailed;
  }
  std::printf("gunsim: scenario passed: %zu commands, %d frames, %d screenshots\n", scenario->commands.size(),
              result.framesRun, result.screenshots);
  return finish(presentation, o);
}

int runWindowed(const Options& o, bool& noDisplay) {
  backend::SdlSession session({true, true});
  if (!session.videoReady()) {
    noDisplay = true;
    return kExitOk;
  }
  engine::AppConfig config;
  config.dataDirectory = o.dataDir;
  config.headless = false;
  engine::Application app(config);
  // The playable build uses live stand-ins (real latency on worker threads) when their settings read.
  try {
    auto& sdks = app.service<sdk::Sdks>();
    sdks.use(sdk::StandIns::live(sdks.environment()));
  } catch (const std::exception& e) {
    engine::logWarning(std::string("gunsim: live SDK stand-ins unavailable, using stepped ones: ") +
                       e.what());
  }
  backend::Presentation presentation(app);
  backend::GameWindow window(presentation, {o.windowWidth, o.windowHeight, "gunsim", session.audioReady()});
  if (!window.isOpen()) {
    noDisplay = true;
    return kExitOk;
  }
  loadFirstScene(app);
  double started = app.realClock().seconds();
  long frames = window.run(o.seconds.value_or(0));
  std::printf("gunsim: %ld frames in %.1f s, %ld drawn\n", frames, app.realClock().seconds() - started,
              window.framesPainted());
  return finish(presentation, o);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exit = parse(argc, argv, options)) return *exit;
  if (!options.headless) {
    bool noDisplay = false;
    int status = runWindowed(options, noDisplay);
    if (!noDisplay) return status;
    std::fprintf(stderr, "gunsim: no display for a window; running headless instead\n");
  }
  return runHeadless(options);
}
