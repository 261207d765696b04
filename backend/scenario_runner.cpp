// Running scenario commands.
#include "backend/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/text.h"
#include "sdk/sdks.h"

namespace backend {
namespace {

// Plays a scenario by handing its commands, in order, to one routine that acts on the application
// and then runs the frames the command needs. That routine answers with a string: empty when the
// command worked, otherwise the problem in words. The outer loop stops at the first problem and
// adds the scenario's name, line and source to it. Frame and screenshot counts gather in one
// shared result, which is reset when a run starts. The log capture is not reset then, so an
// expectation can also be met by a line logged before the run.
std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// The presentation and the stream are held by reference, so both must outlive the runner.
ScenarioRunner::ScenarioRunner(Presentation& presentation, std::ostream& out)
    : presentation_(presentation),
      app_(presentation.app()),
      out_(out),
      log_(std::make_unique<engine::LogCapture>()) {}

std::optional<engine::Vec2> ScenarioRunner::screenPointOf(engine::SceneObject& object) {
  if (const engine::RectTransform* rect = engine::RectTransform::of(object)) {
    // The corners are read after a canvas update, so that layout changes made since the last frame
    // count.
    if (auto* ui = engine::CanvasManager::find()) ui->forceUpdateCanvases();
    auto corners = rect->worldCorners();
    // Corners 0 and 2 are opposite, so their average is the centre even of a turned rectangle.
    engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return engine::RectTransformUtility::worldToScreenPoint(
        engine::RectTransformUtility::eventCameraFor(*rect), centre);
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vec3 s = camera->worldToScreenPoint(object.transform().position());
    // A depth of zero or less is at or behind the camera, where the projected x and y point at
    // nothing visible.
    if (s.z > 0) return engine::Vec2{s.x, s.y};
  }
  return std::nullopt;
}

// A target without a path gives its point as it stands. Otherwise the object must exist, be active
// in the hierarchy and have a place on screen; error is written only when the result is empty.
std::optional<engine::Vec2> ScenarioRunner::resolve(const ScenarioTarget& target, std::string& error) {
  if (!target.path) return target.point;
  engine::SceneObject* object = app_.world().find(*target.path);
  if (!object) {
    error = "no object at '" + *target.path + "'";
    return std::nullopt;
  }
  if (!object->activeInHierarchy()) {
    error = "'" + *target.path + "' is not active";
    return std::nullopt;
  }
  auto p = screenPointOf(*object);
  if (!p) error = "'" + *target.path + "' has no place on screen (no UI rectangle and no main camera)";
  return p;
}

// The quit test comes before each frame, so fewer frames than asked may run, and framesRun counts
// only those that did.
void ScenarioRunner::step(int frames) {
  const double dt = app_.config().fixedStep;
  for (int i = 0; i < frames && !app_.hasQuit(); ++i) {
    presentation_.controls().beforeFrame();
    app_.step(dt);
    ++result_.framesRun;
  }
}

std::string ScenarioRunner::execute(const ScenarioCommand& c) {
  FrameComposer& composer = presentation_.composer();
  engine::Input& input = app_.service<engine::Input>();
  std::string error;
  switch (c.op) {
    case ScenarioOp::Frames:
      step(c.count);
      return {};
    case ScenarioOp::Seconds: {
      // A part frame is rounded up: 0.05 s at a step of 0.02 is 2.5 and runs 3 frames. Taking off
      // 1e-9 keeps a quotient that rounding left at 7.000000000000001 from becoming 8.
      double frames = std::ceil(c.seconds / app_.config().fixedStep - 1e-9);
      // Written as a negated comparison so that NaN is refused as well; converting either to int
      // below would be undefined.
      if (!(frames <= std::numeric_limits<int>::max()))
        return "it asks for more frames than a run can count at this frame step";
      step(int(std::max(frames, 0.0)));
      return {};
    }
    case ScenarioOp::Tap:
    case ScenarioOp::Press:
    case ScenarioOp::Move: {
      // The target is resolved before the pointer is touched, so a failed lookup leaves no press
      // behind and runs no frame.
      auto p = resolve(c.target, error);
      if (!p) return error;
      if (c.op == ScenarioOp::Move) {
        composer.movePointer(*p);
        step(1);
        return {};
      }
      composer.pressPointer(*p);
      // The press gets a frame of its own, so the game sees the pointer down before a tap lets it
      // go. A plain Press leaves it down for later commands.
      step(1);
      if (c.op == ScenarioOp::Tap) {
        composer.releasePointer();
        step(1);
      }
      return {};
    }
    case ScenarioOp::Release:
      if (c.target.given) {
        auto p = resolve(c.target, error);
        if (!p) return error;
        composer.movePointer(*p);
      }
      composer.releasePointer();
      step(1);
      return {};
    case ScenarioOp::Drag: {
      auto from = resolve(c.target, error);
      if (!from) return error;
      // Both ends are fixed before the press; an object that moves during the drag does not shift
      // the path.
      engine::Vec2 to;
      if (c.dragBy) {
        to = *from + c.by;
      } else {
        auto end = resolve(c.to, error);
        if (!end) return error;
        to = *end;
      }
      composer.pressPointer(*from);
      step(1);
      for (int i = 1; i <= c.count; ++i) {
        // Four steps from x = 100 to x = 200 visit 125, 150, 175 and 200, so the last step lands
        // on the end point. With a count of 0 the loop, and its division, is skipped.
        composer.movePointer(*from + (to - *from) * (float(i) / float(c.count)));
        step(1);
      }
      composer.releasePointer();
      step(1);
      return {};
    }
    case ScenarioOp::Key:
      input.pressKey(c.key);
      step(1);
      input.releaseKey(c.key);
      step(1);
      return {};
    case ScenarioOp::KeyDown:
      input.pressKey(c.key);
      step(1);
      return {};
    case ScenarioOp::KeyUp:
      input.releaseKey(c.key);
      step(1);
      return {};
    case ScenarioOp::Accel:
      input.setAcceleration(c.acceleration);
      step(1);
      return {};
    case ScenarioOp::Shake:
      presentation_.controls().shake();
      step(DeviceControls::kShakeFrames + 1);
      return {};
    case ScenarioOp::Background:
      presentation_.controls().leaveApp();
      step(1);
      return {};
    case ScenarioOp::Foreground:
      presentation_.controls().returnToApp();
      step(1);
      return {};
    case ScenarioOp::Sdk: {
      // No frame runs here; the game's next frame comes with a later command that steps.
      sdk::CommandResult r = app_.service<sdk::Sdks>().standIns().command(c.text);
      if (!r.ok) return "the SDK stand-ins refused it: " + r.message;
      if (!r.message.empty()) out_ << "sdk: " << r.message << "\n";
      return {};
    }
    case ScenarioOp::ExpectLog:
    case ScenarioOp::ExpectLogPrefix: {
      bool exact = c.op == ScenarioOp::ExpectLog;
      if (exact ? log_->contains(c.text) : log_->containsPrefix(c.text)) return {};
      auto lines = log_->lines();
      std::string found = lines.empty() ? std::string("nothing was logged")
                                        : "the last line logged was " + inQuotes(lines.back().text);
      return std::string("no line ") + (exact ? "equal to " : "starting with ") + inQuotes(c.text) +
             " was logged; " + found + " (" + std::to_string(lines.size()) + " lines in all)";
    }
    case ScenarioOp::ExpectExists:
      // A found object may be inactive, which is why resolve() tests for that separately;
      // existence alone passes here.
      return app_.world().find(c.path) ? std::string() : "no object at '" + c.path + "'";
    case ScenarioOp::ExpectAbsent:
      return app_.world().find(c.path) ? "an object exists at '" + c.path + "'" : std::string();
    case ScenarioOp::ExpectActive:
    case ScenarioOp::ExpectInactive: {
      engine::SceneObject* o = app_.world().find(c.path);
      // A missing object fails both expectations: it does not count as inactive.
      if (!o) return "no object at '" + c.path + "'";
      bool wanted = c.op == ScenarioOp::ExpectActive;
      if (o->activeInHierarchy() == wanted) return {};
      if (wanted && o->activeSelf())
        return "'" + c.path + "' is switched on but a parent of it is not active";
      return "'" + c.path + "' is " + (o->activeInHierarchy() ? "active" : "not active");
    }
    case ScenarioOp::ExpectText: {
      engine::SceneObject* o = app_.world().find(c.path);
      if (!o) return "no object at '" + c.path + "'";
      engine::Text* text = o->getComponent<engine::Text>();
      // The path may name a parent of the label, such as a button.
      if (!text) text = o->getComponentInChildren<engine::Text>(true);
      if (!text) return "'" + c.path + "' has no label";
      // Either the plain text or the text as set may match, so markup can be written or left out.
      if (text->plainText() == c.text || text->text() == c.text) return {};
      return "the label shows " + inQuotes(text->plainText());
    }
    case ScenarioOp::Screenshot:
      if (!presentation_.screenshot(c.text)) return "the screenshot could not be written to " + c.text;
      ++result_.screenshots;
      out_ << "screenshot: " << c.text << "\n";
      return {};
    case ScenarioOp::Scene:
      if (!app_.scenes().isRegistered(c.text)) return "no scene named '" + c.text + "' is registered";
      app_.scenes().loadScene(c.text);
      step(1);
      return {};
    case ScenarioOp::Quit:
      app_.requestQuit();
      // step() runs this frame only if the application does not already report that it has quit.
      step(1);
      result_.quit = true;
      return {};
  }
  return {};
}

ScenarioResult ScenarioRunner::run(const Scenario& scenario) {
  result_ = {};
  for (const ScenarioCommand& c : scenario.commands) {
    // When the game quits by itself, the commands left over are skipped and the run still counts
    // as passed.
    if (app_.hasQuit()) {
      result_.quit = true;
      break;
    }
    std::string problem;
    try {
      // An exception from a command becomes a failure of that line instead of escaping to the
      // caller.
      problem = execute(c);
    } catch (const std::exception& e) {
      problem = std::string("it failed: ") + e.what();
    }
    if (!problem.empty()) {
      result_.passed = false;
      result_.line = c.line;
      result_.message = scenario.name + ":" + std::to_string(c.line) + ": " + c.source + ": " + problem;
      return result_;
    }
    if (c.op == ScenarioOp::Quit) break;
  }
  return result_;
}

}  // namespace backend
