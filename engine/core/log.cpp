// Log sinks: stderr and the stack of live captures.
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

// A function-local static is built on first use, so logging also works during another file's
// static initialisation. This mutex guards the capture list and keeps printed lines whole.
std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}
// Holds plain pointers that it does not own: each capture adds itself on construction and removes
// itself on destruction. Touch the list only with sinkMutex held.
std::vector<LogCapture*>& captures() {
  static std::vector<LogCapture*> list;
  return list;
}
std::atomic<bool> printing{true};

}  // namespace

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}

void log(LogLevel level, std::string_view text) {
  // Held for the whole delivery, so a capture being destroyed on another thread waits in its
  // destructor until append is done with it. The order is sinkMutex first, then the capture's own
  // mutex_; taking them the other way round could deadlock.
  std::lock_guard lock(sinkMutex());
  for (LogCapture* capture : captures()) capture->append(level, text);
  if (printing.load(std::memory_order_relaxed)) {
    std::string_view name = logLevelName(level);
    // A string_view need not end in a null character, so the precision passes its length.
    std::fprintf(stderr, "[%.*s] %.*s\n", int(name.size()), name.data(), int(text.size()), text.data());
  }
}

void logInfo(std::string_view text) { log(LogLevel::Info, text); }
void logWarning(std::string_view text) { log(LogLevel::Warning, text); }
void logError(std::string_view text) { log(LogLevel::Error, text); }

void logException(std::string_view where, std::string_view message) {
  // Message "bad file" caught in "load" becomes one entry, "bad file\n  caught in load". An exact
  // match on the message alone therefore misses it, while containsPrefix finds it.
  std::string text(message);
  text += "\n  caught in ";
  text += where;
  log(LogLevel::Exception, text);
}

void logException(std::string_view where, const std::exception& error) { logException(where, error.what()); }

void logCurrentException(std::string_view where) {
  try {
    // Rethrows the exception in flight to recover its type; with none being handled, this ends the
    // program.
    throw;
  } catch (const std::exception& error) {
    logException(where, error);
  } catch (...) {
    logException(where, "unknown exception");
  }
}

void setLogPrinting(bool enabled) { printing.store(enabled); }

LogCapture::LogCapture() {
  std::lock_guard lock(sinkMutex());
  captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(sinkMutex());
  auto& list = captures();
  // Removal is by address, so captures may end in any order.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void LogCapture::append(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// Takes no lock here: count locks mutex_, which is not recursive.
bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::containsPrefix(std::string_view prefix) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return std::string_view(line.text).starts_with(prefix); });
}

int LogCapture::count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return int(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.text == text; }));
}

int LogCapture::countLevel(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return int(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
