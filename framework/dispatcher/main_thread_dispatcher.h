// MainThreadDispatcher: any thread hands it an action or a timed routine, and the live dispatcher
// starts it on the main thread at its next per-frame drain. Kept across scene loads; made from the
// template object of the same name when none is in the scene.
#pragma once

#include <functional>

#include "engine/core/engine.h"

namespace gunsim {

class MainThreadDispatcher : public engine::Component {
 public:
  static constexpr const char* kMissingMessage =
      "MainThreadDispatcher could not find the MainThreadDispatcher object. Please ensure you have added the "
      "Base/Resources/MainThreadDispatcher Prefab to your scene.";
  static constexpr const char* kTemplateName = "MainThreadDispatcher";

  // Queues the start of a routine; a null routine queues nothing. Any thread. Raises the missing
  // dispatcher error (std::runtime_error) when no dispatcher can be found, even for a null routine.
  static void Enqueue(engine::Routine routine);
  // Queues an action, wrapped by ActionWrapper; a null action queues nothing. Any thread.
  static void Enqueue(std::function<void()> action);
  // Whether a live dispatcher exists, making one from the template on the main thread if needed.
  static bool IsExist();

  bool dontDestroyOnLoad = true;

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;
  // Drains first in the frame's per-frame calls, whatever was created first.
  int updateOrder() const override { return engine::UpdateOrder::kFirst; }

  // The entries waiting for a drain (for tests and diagnostics).
  static size_t PendingCount();

 protected:
  // A routine that runs the action at its first step, then waits one frame and ends.
  static engine::Routine ActionWrapper(std::function<void()> action);
  static engine::Ref<MainThreadDispatcher> instance();

 private:
  static void drain();
  static void registerReset();
};

}  // namespace gunsim
