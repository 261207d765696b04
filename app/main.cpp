// gunsim: starts the game; headless it runs a few seconds of game time and reports what happened.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/demo_scene.h"
#include "engine/core/engine.h"

namespace {

void printHelp() {
  std::printf(
      "usage: gunsim [--headless] [--seconds N] [--data-dir DIR] [--help]\n"
      "  --headless      run without a window on a fixed frame step\n"
      "  --seconds N     game time to run headless (default 3)\n"
      "  --data-dir DIR  the persistent data directory (default ./gunsim-data)\n");
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  std::filesystem::path dataDir = "gunsim-data";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return 0;
    } else if (arg == "--headless") {
      // The only mode until the window arrives.
    } else if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (arg == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else {
      std::fprintf(stderr, "gunsim: unknown argument '%s'\n", arg.c_str());
      printHelp();
      return 2;
    }
  }
  engine::AppConfig config;
  config.dataDirectory = dataDir;
  config.headless = true;
  engine::Application app(config);
  gunsim_app::RegisterDemoScene(app);
  app.scenes().loadSceneNow("Demo");
  std::printf("gunsim: demo scene, %.1f s of game time headless\n", seconds);
  app.advance(seconds);
  std::printf("gunsim: ran %llu frames, %zu objects alive at the end\n",
              (unsigned long long)app.time().frameCount, app.world().objectCount());
  return 0;
}
