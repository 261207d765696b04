// Class-wide time access through the running application.
#include "engine/core/time.h"

#include "engine/core/application.h"

namespace engine {
namespace {
TimeState* state() {
  Application* app = Application::current();
  return app ? &app->time() : nullptr;
}
}  // namespace

float Time::timeScale() { return state() ? state()->timeScale : 1.f; }
void Time::setTimeScale(float scale) {
  if (auto* s = state()) s->timeScale = scale < 0 ? 0 : scale;
}
double Time::deltaTime() { return state() ? state()->deltaTime : 0; }
double Time::unscaledDeltaTime() { return state() ? state()->unscaledDeltaTime : 0; }
double Time::time() { return state() ? state()->time : 0; }
double Time::unscaledTime() { return state() ? state()->unscaledTime : 0; }
uint64_t Time::frameCount() { return state() ? state()->frameCount : 0; }

}  // namespace engine
