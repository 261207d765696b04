// TaskUtil's routines and stored-preference access.
#include "framework/tasks/task_util.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/storage/stored_preferences.h"

namespace gunsim {
namespace {

// Runs delayed actions as coroutines and wraps the stored preferences. Each Schedule function
// builds a delay routine and hands it to the component's startRoutine, whose handle goes back to
// the caller. The preference functions fetch the service from the running application on every
// call and keep nothing themselves, so they need an application to be running.
engine::StoredPreferences& Preferences() { return engine::app().service<engine::StoredPreferences>(); }

}  // namespace

engine::RoutineHandle TaskUtil::Schedule(engine::Component& mon, std::function<void()> action, float delay) {
  return mon.startRoutine(DelayRoutine(std::move(action), delay));
}

engine::RoutineHandle TaskUtil::Schedule(engine::Component& mon, std::function<void(const std::any&)> action,
                                         float delay, std::any ob) {
  return mon.startRoutine(DelayRoutine(std::move(action), delay, std::move(ob)));
}

engine::RoutineHandle TaskUtil::ScheduleWithTimeScale(engine::Component& mon, std::function<void()> action,
                                                      float delay) {
  return mon.startRoutine(DelayRoutineWithTimeScale(std::move(action), delay));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the routine is suspended and the caller has returned.
engine::Routine TaskUtil::DelayRoutine(std::function<void()> action, float delay) {
  co_await engine::WaitRealSeconds(delay);
  // Calling an empty std::function would throw, so a missing action just lets the routine end
  // after the wait.
  if (action) action();
}

engine::Routine TaskUtil::DelayRoutine(std::function<void(const std::any&)> action, float delay,
                                       std::any ob) {
  co_await engine::WaitRealSeconds(delay);
  // The payload also lives in the coroutine's frame, and the action sees it by reference, so it
  // must copy whatever it needs later.
  if (action) action(ob);
}

engine::Routine TaskUtil::DelayRoutineWithTimeScale(std::function<void()> action, float delay) {
  co_await engine::WaitSeconds(delay);
  if (action) action();
}

// The upper bound is excluded: the draw is 1 to 10, and five of those ten values give true.
bool TaskUtil::Tdz() { return engine::random().range(1, 11) <= 5; }

bool TaskUtil::CheckKeyOne(const std::string& key) {
  // An absent key reads as 0 through GetInt's default. The flag shares its keys with GetInt and
  // SetInt, so storing 0 under the key makes the next call return true again, while any other
  // stored number counts as already seen.
  if (GetInt(key) != 0) return false;
  SetInt(key, 1);
  return true;
}

std::string TaskUtil::Convert(int value) { return std::to_string(value); }

int TaskUtil::GetInt(const std::string& key, int df) { return Preferences().getInt(key, df); }
void TaskUtil::SetInt(const std::string& key, int value) {
  Preferences().setInt(key, value);
  // Saves on every set, so writing five values in a row saves five times.
  Preferences().save();
}
float TaskUtil::GetFloat(const std::string& key) { return Preferences().getFloat(key); }
void TaskUtil::SetFloat(const std::string& key, float value) {
  Preferences().setFloat(key, value);
  Preferences().save();
}
std::string TaskUtil::GetString(const std::string& key) { return Preferences().getString(key); }
void TaskUtil::SetString(const std::string& key, const std::string& value) {
  Preferences().setString(key, value);
  Preferences().save();
}

}  // namespace gunsim
