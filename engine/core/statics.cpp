// The list of class-wide resets.
#include "engine/core/statics.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
// Built on first use, so a registration from another file's static initialiser finds lock and list
// ready.
std::mutex& resetMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

bool registerStaticReset(std::function<void()> fn) {
  std::lock_guard lock(resetMutex());
  resets().push_back(std::move(fn));
  return true;
}

void runStaticResets() {
  std::vector<std::function<void()>> copy;
  {
    std::lock_guard lock(resetMutex());
    // Running a copy unlocked lets a reset register another without deadlock; that one waits for
    // the next run.
    copy = resets();
  }
  for (auto& fn : copy) fn();
}

}  // namespace engine
