// Main-thread identity: the numbers that tell the main thread apart, and the failure report.
#include "engine/core/thread.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace thread_detail {

thread_local constinit uint64_t threadNumber = 0;
std::atomic<uint64_t> mainNumber{0};

void failOffMainThread(const char* what) {
  std::fprintf(stderr, "engine state touched off the main thread: %s\n", what);
  std::abort();
}

}  // namespace thread_detail

namespace {
std::atomic<uint64_t> lastNumber{0};
// Until the application says otherwise, the thread that starts the program is the main thread.
[[maybe_unused]] const bool startingThreadIsMain = (setMainThread(), true);
}  // namespace

void setMainThread() {
  thread_detail::threadNumber = lastNumber.fetch_add(1) + 1;
  thread_detail::mainNumber.store(thread_detail::threadNumber, std::memory_order_release);
}

}  // namespace engine
