// Runs a scenario against an application on the fixed frame step: pointer commands go through the
// frame composer (so the SDK stand-ins' screens take the taps they cover) to the engine's input, keys
// and the accelerometer to the input, SDK commands to the stand-ins' stepped controls, screenshots
// off screen. The first failed expectation (or command that cannot act) ends the run with a message
// naming the file, the line, the command and what was found.
#pragma once

#include <iostream>
#include <memory>
#include <string>

#include "backend/presentation.h"
#include "backend/scenario.h"
#include "engine/core/log.h"

namespace engine {
class SceneObject;
}

namespace backend {

struct ScenarioResult {
  bool passed = true;
  int line = 0;         // of the failed command
  std::string message;  // "FILE:LINE: COMMAND: what was found"
  int framesRun = 0;
  int screenshots = 0;
  bool quit = false;  // the scenario (or the game) quit
};

class ScenarioRunner {
 public:
  // Lines logged from now on are what `expect log` looks at.
  ScenarioRunner(Presentation& presentation, std::ostream& out = std::cout);

  ScenarioResult run(const Scenario& scenario);

  // The screen point (engine pixels, y up) of an object's centre: its UI rectangle's through its
  // canvas, else its position through the main camera; none when it has neither.
  static std::optional<engine::Vec2> screenPointOf(engine::SceneObject& object);

 private:
  // Runs frames one by one, feeding a shake that is under way; stops early when the game quits.
  void step(int frames);
  // Empty when the command worked; otherwise what was found.
  std::string execute(const ScenarioCommand& c);
  std::optional<engine::Vec2> resolve(const ScenarioTarget& target, std::string& error);

  Presentation& presentation_;
  engine::Application& app_;
  std::ostream& out_;
  std::unique_ptr<engine::LogCapture> log_;
  ScenarioResult result_;
};

}  // namespace backend
