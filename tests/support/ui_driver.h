// Drives the UI the way a finger would, through the Input service: tap an object by its path, press,
// move and release at screen points, drag. Each step runs frames, so events arrive as in the game.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {
class SceneObject;
}

namespace testing_support {

class UiDriver {
 public:
  explicit UiDriver(engine::Application& app) : app_(app) {}

  // The screen point at the centre of the object's UI rectangle (through its canvas's camera), after
  // the canvases have been brought up to date; none when the object has no rectangle.
  static std::optional<engine::Vec2> screenCenterOf(const engine::SceneObject& object);
  // The same for the object at a path from the scene root ("HomeCanvas/BtnSetting").
  std::optional<engine::Vec2> screenCenterOf(std::string_view path);

  // Presses at the centre of the object at `path`, runs a frame, releases, runs a frame. False (and a
  // test failure) when no such object with a rectangle exists.
  bool Tap(std::string_view path, int finger = 0);
  void TapAt(engine::Vec2 screen, int finger = 0);
  // Puts a finger down and runs a frame.
  void PressAt(engine::Vec2 screen, int finger = 0);
  // Moves a finger that is down and runs a frame.
  void MoveTo(engine::Vec2 screen, int finger = 0);
  // Lifts a finger and runs a frame.
  void Release(int finger = 0);
  // Press at `from`, move to `to` in `steps` frames, release there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5, int finger = 0);
  // A drag starting at the centre of the object at `path` and moving by `by` pixels.
  bool Drag(std::string_view path, engine::Vec2 by, int steps = 5, int finger = 0);
  // Presses and releases a key (two frames).
  void TapKey(engine::Key key);

 private:
  void step() { app_.stepFrames(1); }
  engine::Application& app_;
};

}  // namespace testing_support
