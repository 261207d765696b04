// The engine's main thread: who it is, and the assertion that guards engine state.
#pragma once

namespace engine {

// Makes the calling thread the main thread (the application does this when it starts).
void setMainThread();
// True on the main thread.
bool isMainThread();
// Aborts with a message when called off the main thread (active in builds with thread checks).
void assertMainThread(const char* what);

}  // namespace engine

#if GUNSIM_THREAD_CHECKS
#define ENGINE_ASSERT_MAIN_THREAD(what) ::engine::assertMainThread(what)
#else
#define ENGINE_ASSERT_MAIN_THREAD(what) ((void)0)
#endif
