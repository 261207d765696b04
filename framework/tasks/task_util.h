// TaskUtil: delayed calls run as timed routines on a given component, a coin flip, a first-time flag
// and typed access to the stored preferences (each set is saved at once).
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace gunsim {

class TaskUtil {
 public:
  TaskUtil() = delete;

  // Starts DelayRoutine(action, delay) on mon. The action never runs when mon is destroyed or its
  // object deactivated before the delay ends.
  static engine::RoutineHandle Schedule(engine::Component& mon, std::function<void()> action, float delay);
  static engine::RoutineHandle Schedule(engine::Component& mon, std::function<void(const std::any&)> action,
                                        float delay, std::any ob);
  // Starts DelayRoutineWithTimeScale(action, delay) on mon.
  static engine::RoutineHandle ScheduleWithTimeScale(engine::Component& mon, std::function<void()> action,
                                                     float delay);

  // Waits `delay` seconds of real time (the time scale does not slow it), then runs the action.
  static engine::Routine DelayRoutine(std::function<void()> action, float delay);
  static engine::Routine DelayRoutine(std::function<void(const std::any&)> action, float delay, std::any ob);
  // Waits `delay` seconds of scaled game time (standing still at time scale 0), then runs the action.
  static engine::Routine DelayRoutineWithTimeScale(std::function<void()> action, float delay);

  // A fair coin: an integer from 1 to 10 of the engine's random source, true for 1 to 5.
  static bool Tdz();
  // True the first time for a key: the stored integer under it was 0 or absent, and is 1 from now on.
  static bool CheckKeyOne(const std::string& key);
  // The decimal text of the value.
  static std::string Convert(int value);

  static int GetInt(const std::string& key, int df = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
};

}  // namespace gunsim
