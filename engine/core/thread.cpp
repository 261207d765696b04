// Main-thread identity, kept in an atomic so any thread may ask.
#include "engine/core/thread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {
std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};
}

void setMainThread() { mainThreadId.store(std::this_thread::get_id()); }

bool isMainThread() { return mainThreadId.load() == std::this_thread::get_id(); }

void assertMainThread(const char* what) {
  if (!isMainThread()) {
    std::fprintf(stderr, "engine state touched off the main thread: %s\n", what);
    std::abort();
  }
}

}  // namespace engine
