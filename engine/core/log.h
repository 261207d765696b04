// Thread-safe log with levels and exception reports; prints to stderr and can be captured by tests.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Name of a level as printed in front of each line ("info", "warning", ...).
std::string_view logLevelName(LogLevel level);

// Writes one line at the given level to every sink; safe from any thread.
void log(LogLevel level, std::string_view text);
void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);
// An exception report: the message followed by where it was caught.
void logException(std::string_view where, const std::exception& error);
void logException(std::string_view where, std::string_view message);
// Reports the exception currently being handled (call inside a catch block).
void logCurrentException(std::string_view where);

// Turns printing to stderr on or off (tests keep their output quiet this way).
void setLogPrinting(bool enabled);

// Collects every line logged while it lives, from any thread; captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  // True when some line equals text exactly (at any level, or the given one).
  bool contains(std::string_view text) const;
  bool contains(LogLevel level, std::string_view text) const;
  // True when some line starts with prefix.
  bool containsPrefix(std::string_view prefix) const;
  // Number of lines that equal text exactly.
  int count(std::string_view text) const;
  int countLevel(LogLevel level) const;
  void clear();

 private:
  friend void log(LogLevel, std::string_view);
  void append(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
