// A scenario: a plain-text script of what a player and the world do to the game, one command a line
// (docs/scenarios.md). Reading checks every line before anything runs, so a typo fails at once with
// its line number.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace backend {

// The longest run a scenario's `seconds` (or gunsim --seconds) may ask for: about eleven days, whose
// frames fit an int at any frame step down to a millisecond.
inline constexpr double kMaxRunSeconds = 1e6;

enum class ScenarioOp {
  Frames,
  Seconds,
  Tap,
  Press,
  Move,
  Release,
  Drag,
  Key,
  KeyDown,
  KeyUp,
  Accel,
  Shake,
  Background,
  Foreground,
  Sdk,
  ExpectLog,
  ExpectLogPrefix,
  ExpectExists,
  ExpectAbsent,
  ExpectActive,
  ExpectInactive,
  ExpectText,
  Screenshot,
  Scene,
  Quit,
};

// Where a pointer command acts: the centre of an object (by its path from the scene root) or a screen
// point in engine pixels (origin at the bottom-left corner, y up).
struct ScenarioTarget {
  std::optional<std::string> path;
  engine::Vec2 point;
  bool given = false;
};

struct ScenarioCommand {
  int line = 0;
  std::string source;  // the line as written, without its comment
  ScenarioOp op = ScenarioOp::Frames;
  int count = 0;  // frames; steps of a drag
  double seconds = 0;
  ScenarioTarget target;
  ScenarioTarget to;  // drag end (when not `by`)
  bool dragBy = false;
  engine::Vec2 by;  // drag offset in pixels
  engine::Key key = engine::Key::None;
  engine::Vec3 acceleration;
  std::string path;  // expectations on objects
  std::string text;  // expected text or log line; the sdk command; the screenshot file; the scene
};

class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct Scenario {
  std::string name;  // shown in messages (the file name)
  std::vector<ScenarioCommand> commands;

  // Throws ScenarioError naming the first line that cannot be read, or (line 0) when no line holds
  // a command: a scenario that does nothing is a mistake, not a pass.
  static Scenario parse(std::string_view text, std::string name = "scenario");
  // Reads a file; throws ScenarioError (line 0) when it cannot be opened or read, or is a folder.
  static Scenario load(const std::filesystem::path& file);
};

}  // namespace backend
