// Reading scenario files.
#include "backend/scenario.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "sdk/common/command.h"

namespace backend {
namespace {

// The line without a comment: '#' starts one at the line's start or after a blank, outside quotes.
std::string stripComment(std::string_view line) {
  // Tracks whether the scan is inside quotes. In `expect log "a # b" # note` the first '#' is kept
  // because it is quoted, and the cut falls at the second.
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // Steps over the escaped character, so that \" inside quotes does not end them and expose a
    // later '#'.
    if (c == '\\' && quoted && i + 1 < line.size()) {
      ++i;
      continue;
    }
    if (c == '"') quoted = !quoted;
    // A '#' inside a word stays part of it: `tap Item#2` is kept whole, while `tap Item #2`
    // becomes `tap Item `. The blank left at the end is for trim to remove.
    if (c == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return std::string(line.substr(0, i));
  }
  return std::string(line);
}

// Drops '\r' as well, since load reads in binary and lines ending in "\r\n" still carry it after
// getline. A line of blanks alone comes back empty, which parse skips.
std::string trim(std::string s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// The words of one line, with checks that throw a ScenarioError carrying that line's number. Word
// 0 is the command itself, so arguments start at 1. Lookup through at() is unchecked: callers
// compare with size() or call expectCount first.
class LineReader {
 public:
  LineReader(int line, std::vector<std::string> words) : line_(line), words_(std::move(words)) {}

  [[noreturn]] void fail(const std::string& message) const { throw ScenarioError(line_, message); }
  size_t size() const { return words_.size(); }
  const std::string& at(size_t i) const { return words_[i]; }
  void expectCount(size_t n, const char* usage) const {
    if (words_.size() != n) fail(std::string("usage: ") + usage);
  }
  // A finite number: "inf" and "nan" read as numbers but mean nothing to any command.
  double number(size_t i, const char* what) const {
    // The range check here lets callers ask for words that may not be there, as `drag FROM by`
    // does for its DX and DY.
    if (i >= words_.size()) fail(std::string("missing ") + what);
    auto n = sdk::parseNumber(words_[i]);
    if (!n || !std::isfinite(*n)) fail(std::string("not a number for ") + what + ": '" + words_[i] + "'");
    return *n;
  }
  // A whole number from least to most, checked before it is converted.
  int wholeNumber(size_t i, const char* what, int least, int most, const std::string& refusal) const {
    double n = number(i, what);
    // The range is tested on the double because converting one that does not fit an int is
    // undefined. 2.5 fails the floor test.
    if (n < least || n > most || n != std::floor(n)) fail(refusal);
    return int(n);
  }
  // A target from word i on: "X Y" or a path. Returns the index after it.
  size_t target(size_t i, ScenarioTarget& out, const char* usage) const {
    if (i >= words_.size()) fail(std::string("usage: ") + usage);
    auto x = sdk::parseNumber(words_[i]);
    // The first word alone decides the form: if it reads as a number a second number must follow,
    // so a path that is itself a number cannot be given here.
    if (x) {
      if (i + 1 >= words_.size() || !sdk::parseNumber(words_[i + 1])) fail(std::string("usage: ") + usage);
      // Read again through number() so that "inf" and "nan", which parseNumber accepts, are
      // refused.
      out.point = {float(number(i, "X")), float(number(i + 1, "Y"))};
      out.given = true;
      return i + 2;
    }
    out.path = words_[i];
    out.given = true;
    return i + 1;
  }

 private:
  int line_;
  std::vector<std::string> words_;
};

engine::Key readKey(const LineReader& r, size_t i) {
  if (i >= r.size()) r.fail("missing key name");
  auto key = engine::keyFromName(r.at(i));
  // The name of Key::None is refused too, so a key command always carries a real key.
  if (!key || *key == engine::Key::None) r.fail("unknown key '" + r.at(i) + "'");
  return *key;
}

// Turns one line into a command or throws. The line must hold at least one word, because word 0 is
// read unchecked; parse ensures this by passing only trimmed, non-empty lines without their
// comment.
ScenarioCommand readCommand(int lineNumber, const std::string& source) {
  auto split = sdk::splitCommandWords(source);
  if (!split) throw ScenarioError(lineNumber, "a quote is not closed");
  LineReader r(lineNumber, *split);
  ScenarioCommand c;
  c.line = lineNumber;
  c.source = source;
  const std::string& word = r.at(0);
  if (word == "frames") {
    r.expectCount(2, "frames N");
    c.op = ScenarioOp::Frames;
    c.count = r.wholeNumber(
        1, "frames", 0, std::numeric_limits<int>::max(),
        "frames takes a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()));
  } else if (word == "seconds") {
    r.expectCount(2, "seconds S");
    c.op = ScenarioOp::Seconds;
    c.seconds = r.number(1, "seconds");
    if (c.seconds < 0) r.fail("seconds cannot be negative");
    if (c.seconds > kMaxRunSeconds) r.fail("seconds takes at most " + std::to_string(int(kMaxRunSeconds)));
  } else if (word == "tap" || word == "press" || word == "move") {
    c.op = word == "tap" ? ScenarioOp::Tap : word == "press" ? ScenarioOp::Press : ScenarioOp::Move;
    std::string usage = word + " PATH | " + word + " X Y";
    // target returns the index after what it read, so anything left over is an error: `tap 10 20
    // 30` gives 3 against a size of 4.
    if (r.target(1, c.target, usage.c_str()) != r.size()) r.fail("usage: " + usage);
  } else if (word == "release") {
    c.op = ScenarioOp::Release;
    // A bare `release` is valid and leaves the target as it was constructed, with `given` not set
    // by this code.
    if (r.size() > 1 && r.target(1, c.target, "release [PATH | X Y]") != r.size())
      r.fail("usage: release [PATH | X Y]");
  } else if (word == "drag") {
    c.op = ScenarioOp::Drag;
    const char* usage = "drag FROM to TO [frames N] | drag FROM by DX DY [frames N]";
    // i walks along the line. For `drag 10 20 by 5 0 frames 4` it is 3 after the start point, at
    // "by", then 6 after the offset, at "frames"; 6 + 2 equals the size of 8, so the count is read
    // from word 7.
    size_t i = r.target(1, c.target, usage);
    if (i >= r.size()) r.fail(std::string("usage: ") + usage);
    if (r.at(i) == "to") {
      i = r.target(i + 1, c.to, usage);
    } else if (r.at(i) == "by") {
      c.dragBy = true;
      c.by = {float(r.number(i + 1, "DX")), float(r.number(i + 2, "DY"))};
      i += 3;
    } else {
      r.fail(std::string("usage: ") + usage);
    }
    // The length of a drag that names no frames. Unlike the `frames` command, a drag does not
    // accept 0.
    c.count = 10;
    if (i < r.size()) {
      if (r.at(i) != "frames" || i + 2 != r.size()) r.fail(std::string("usage: ") + usage);
      c.count = r.wholeNumber(
          i + 1, "frames", 1, std::numeric_limits<int>::max(),
          "a drag takes from 1 to " + std::to_string(std::numeric_limits<int>::max()) + " frames");
    }
  } else if (word == "key" || word == "keydown" || word == "keyup") {
    r.expectCount(2, (word + " NAME").c_str());
    c.op = word == "key" ? ScenarioOp::Key : word == "keydown" ? ScenarioOp::KeyDown : ScenarioOp::KeyUp;
    c.key = readKey(r, 1);
  } else if (word == "accel") {
    r.expectCount(4, "accel X Y Z");
    c.op = ScenarioOp::Accel;
    c.acceleration = {float(r.number(1, "X")), float(r.number(2, "Y")), float(r.number(3, "Z"))};
  } else if (word == "shake" || word == "background" || word == "foreground" || word == "quit") {
    r.expectCount(1, word.c_str());
    c.op = word == "shake"        ? ScenarioOp::Shake
           : word == "background" ? ScenarioOp::Background
           : word == "foreground" ? ScenarioOp::Foreground
                                  : ScenarioOp::Quit;
  } else if (word == "sdk") {
    if (r.size() < 2) r.fail("usage: sdk COMMAND...");
    c.op = ScenarioOp::Sdk;
    // Cut from the source line, not rebuilt from the split words, so quotes and escapes reach the
    // command text as written: `sdk say "a b"` gives `say "a b"`.
    c.text = trim(source.substr(source.find("sdk") + 3));
  } else if (word == "scene") {
    r.expectCount(2, "scene NAME");
    c.op = ScenarioOp::Scene;
    c.text = r.at(1);
  } else if (word == "screenshot") {
    r.expectCount(2, "screenshot FILE");
    c.op = ScenarioOp::Screenshot;
    c.text = r.at(1);
  } else if (word == "expect") {
    if (r.size() < 2) r.fail("usage: expect log|log-prefix|exists|absent|active|inactive|text ...");
    const std::string& what = r.at(1);
    if (what == "log" || what == "log-prefix") {
      // The text must be a single word, so one with spaces needs quotes: `expect log two words`
      // has four words and is refused.
      r.expectCount(3, ("expect " + what + " \"TEXT\"").c_str());
      c.op = what == "log" ? ScenarioOp::ExpectLog : ScenarioOp::ExpectLogPrefix;
      c.text = r.at(2);
    } else if (what == "exists" || what == "absent" || what == "active" || what == "inactive") {
      r.expectCount(3, ("expect " + what + " PATH").c_str());
      c.op = what == "exists"   ? ScenarioOp::ExpectExists
             : what == "absent" ? ScenarioOp::ExpectAbsent
             : what == "active" ? ScenarioOp::ExpectActive
                                : ScenarioOp::ExpectInactive;
      c.path = r.at(2);
    } else if (what == "text") {
      r.expectCount(4, "expect text PATH \"TEXT\"");
      c.op = ScenarioOp::ExpectText;
      c.path = r.at(2);
      c.text = r.at(3);
    } else {
      r.fail("unknown expectation '" + what + "'");
    }
  } else {
    r.fail("unknown command '" + word + "'");
  }
  return c;
}

}  // namespace

// Reads the text a line at a time and stops at the first bad line by throwing, so no partly read
// scenario is returned. A quote cannot run on to the next line.
Scenario Scenario::parse(std::string_view text, std::string name) {
  Scenario s;
  s.name = std::move(name);
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so errors name the line as it stands in
    // the file.
    ++lineNumber;
    std::string line = trim(stripComment(raw));
    if (line.empty()) continue;
    s.commands.push_back(readCommand(lineNumber, line));
  }
  if (s.commands.empty()) throw ScenarioError(0, "the scenario holds no command");
  return s;
}

Scenario Scenario::load(const std::filesystem::path& file) {
  // With an error code passed in, is_directory returns false instead of throwing, so a missing
  // file goes on to the open check below.
  std::error_code error;
  // A folder opens as a stream that reads nothing, and would pass as a scenario without commands.
  if (std::filesystem::is_directory(file, error))
    throw ScenarioError(0, "the scenario " + file.string() + " is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioError(0, "cannot open the scenario " + file.string());
  std::stringstream buffer;
  // An empty file leaves the buffer empty, and parse then refuses it as holding no command.
  buffer << in.rdbuf();
  if (in.bad()) throw ScenarioError(0, "cannot read the scenario " + file.string());
  return parse(buffer.str(), file.string());
}

}  // namespace backend
