// gunsim: the game in a window (the default), or headless on a fixed frame step, driven by a scenario.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/headless_clock.h"
#include "backend/game_window.h"
#include "backend/presentation.h"
#include "backend/scenario_runner.h"
#include "backend/sdl_session.h"
#include "content/game_content.h"
#include "engine/core/engine.h"
#include "engine/startup/engine_services.h"
#include "sdk/sdks.h"
#include "shell/constants/sc_static.h"

namespace {

using gunsim_app::kExitOk;
using gunsim_app::kExitScenarioFailed;
using gunsim_app::kExitScreenshotFailed;
using gunsim_app::kExitUsage;
using gunsim_app::Options;

// Where the road keeps its data when no --data-dir is given (beside its screenshots).
const std::filesystem::path kRoadDataDir = "out/road-data";

// Registers the game, and checks the scene to start at before anything is shown.
// Returns an exit status when that scene is not registered.
std::optional<int> registerContent(engine::Application& app, const Options& o) {
  gunsim::RegisterGameContent(app);
  if (!o.scene || app.scenes().isRegistered(*o.scene)) return std::nullopt;
  std::string names;
  for (const std::string& name : app.scenes().sceneNames()) names += "\n  " + name;
  std::fprintf(stderr, "gunsim: no scene named '%s' is registered; the registered scenes are:%s\n",
               o.scene->c_str(), names.c_str());
  return kExitUsage;
}

// The game's first scene, or the one --scene names; a scene started on its own makes the kept
// managers it needs.
void loadFirstScene(engine::Application& app, const Options& o) {
  app.scenes().loadSceneNow(o.scene.value_or(gunsim::ScStatic::CurrentScene));
}

// A scenario whose first command loads a scene plays that scene on its own: the game's first scene
// (and its start-up) is not built underneath it. Scripting of the stand-ins (`sdk`) may come first, so
// that the scene's own first requests already meet the scripted answers.
bool startsInItsOwnScene(const backend::Scenario& scenario) {
  for (const backend::ScenarioCommand& command : scenario.commands)
    if (command.op != backend::ScenarioOp::Sdk) return command.op == backend::ScenarioOp::Scene;
  return false;
}

// "FILE:LINE: what", or "FILE: what" for a fault of the whole file.
std::string scenarioFault(const std::filesystem::path& file, const backend::ScenarioError& e) {
  std::string where = file.string();
  if (e.line() > 0) where += ":" + std::to_string(e.line());
  return where + ": " + e.what();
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
    file = o.scenario ? *o.scenario : std::filesystem::path(GUNSIM_ASSETS_DIR) / "scenarios" / "road.txt";
    try {
      scenario = backend::Scenario::load(file);
    } catch (const backend::ScenarioError& e) {
      std::fprintf(stderr, "gunsim: %s\n", scenarioFault(file, e).c_str());
      return kExitUsage;
    }
  }
  engine::AppConfig config;
  config.dataDirectory = o.dataDir;
  if (!o.scenario && !o.seconds && !o.dataDirGiven) {
    // The road plays a first launch (the consent form, the splash pop-up): data left by an earlier
    // run would take it down another road, so it gets a directory of its own, emptied first.
    config.dataDirectory = kRoadDataDir;
    std::error_code error;
    std::filesystem::remove_all(config.dataDirectory, error);
    if (error)
      std::fprintf(stderr, "gunsim: could not empty %s (%s); the road may not start as a first launch\n",
                   config.dataDirectory.c_str(), error.message().c_str());
  }
  config.headless = true;
  auto wallClock = gunsim_app::MakeHeadlessWallClock();
  config.wallClock = wallClock;
  engine::Application app(config);
  gunsim_app::FollowFrames(app, wallClock);
  engine::createEngineServices(app);
  backend::Presentation presentation(app);
  // The runner listens to the log from before the first scene is built, so its lines can be expected.
  std::optional<backend::ScenarioRunner> runner;
  if (scenario) runner.emplace(presentation);
  if (auto exit = registerContent(app, o)) return *exit;
  if (!scenario || o.scene || !startsInItsOwnScene(*scenario)) loadFirstScene(app, o);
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
  engine::createEngineServices(app);
  // The playable build uses live stand-ins (real latency on worker threads) when their settings read.
  try {
    auto& sdks = app.service<sdk::Sdks>();
    sdks.use(sdk::StandIns::live(sdks.environment()));
  } catch (const std::exception& e) {
    engine::logWarning(std::string("gunsim: live SDK stand-ins unavailable, using stepped ones: ") +
                       e.what());
  }
  if (auto exit = registerContent(app, o)) return *exit;
  backend::Presentation presentation(app);
  backend::GameWindow window(presentation, {o.windowWidth, o.windowHeight, "gunsim", session.audioReady()});
  if (!window.isOpen()) {
    noDisplay = true;
    return kExitOk;
  }
  loadFirstScene(app, o);
  double started = app.realClock().seconds();
  long frames = window.run(o.seconds.value_or(0));
  std::printf("gunsim: %ld frames in %.1f s, %ld drawn\n", frames, app.realClock().seconds() - started,
              window.framesPainted());
  return finish(presentation, o);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exit = gunsim_app::parseCommandLine(argc, argv, options)) return *exit;
  if (!options.headless) {
    bool noDisplay = false;
    int status = runWindowed(options, noDisplay);
    if (!noDisplay) return status;
    std::fprintf(stderr, "gunsim: no display for a window; running headless instead\n");
  }
  return runHeadless(options);
}
