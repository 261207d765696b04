// The engine's main thread: who it is, and the assertion that guards engine state.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

namespace thread_detail {
// Each setMainThread hands out a new number; the main thread is the one whose own copy holds the
// current one. Asking is two loads, cheap enough for the assertion on the hot tree operations.
extern thread_local constinit uint64_t threadNumber;
extern std::atomic<uint64_t> mainNumber;
[[noreturn]] void failOffMainThread(const char* what);
}  // namespace thread_detail

// Makes the calling thread the main thread (the application does this when it starts).
void setMainThread();
// True on the main thread.
inline bool isMainThread() {
  const uint64_t mine = thread_detail::threadNumber;
  return mine != 0 && mine == thread_detail::mainNumber.load(std::memory_order_acquire);
}
// Aborts with a message when called off the main thread (active in builds with thread checks).
inline void assertMainThread(const char* what) {
  if (!isMainThread()) [[unlikely]]
    thread_detail::failOffMainThread(what);
}

}  // namespace engine

#if GUNSIM_THREAD_CHECKS
#define ENGINE_ASSERT_MAIN_THREAD(what) ::engine::assertMainThread(what)
#else
#define ENGINE_ASSERT_MAIN_THREAD(what) ((void)0)
#endif
