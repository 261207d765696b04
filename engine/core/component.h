// Components: behaviour attached to a scene object, with the eight life-cycle hooks.
//
// Order of hooks (see docs/engine.md): onCreate and onEnable run inside the call that creates an active
// object (or inside the first setActive(true) of an inactive one); onStart runs once, in the frame after
// creation at the earliest, before the first onUpdate; onDisable runs on deactivation and before
// onDestroy; onApplicationQuit runs for every component before anything is destroyed at quit.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Transform;
class Application;

// The scale of update-order ranks (Component::updateOrder): lower runs first in phases 5 and 8, equal
// ranks in creation order. The engine offers the ranks; each layer picks the one its work needs.
namespace UpdateOrder {
inline constexpr int kFirst = -200;  // work every later per-frame call of the frame may rely on
inline constexpr int kEarly = -100;  // after kFirst, still before the ordinary components
inline constexpr int kDefault = 0;   // every ordinary component
}  // namespace UpdateOrder

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  // The component's own switch; per-frame calls and onEnable need it on.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;
  bool isDestroying() const { return destroying_; }
  bool hasStarted() const { return started_; }

  // Starts a timed routine hosted by this component; its first step runs before this returns.
  // On an inactive host the routine is not started: an error is logged and an empty handle returned.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle& handle) { handle.stop(); }
  // Stops every routine this component hosts.
  void stopAllRoutines() {
    if (routineCount_ > 0) stopHostedRoutines();  // most components host none
  }

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;

  // Where the component's per-frame calls fall within phases 5 and 8, on the UpdateOrder scale: lower
  // first, then creation order. Read once, when the component is added.
  virtual int updateOrder() const { return UpdateOrder::kDefault; }

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* object_ = nullptr;
  uint64_t serial_ = 0;     // creation order
  size_t orderIndex_ = 0;   // slot in the world's creation-order list
  size_t updateIndex_ = 0;  // slot in its per-frame list
  int updateKey_ = 0;       // which per-frame list (updateOrder at registration)
  void stopHostedRoutines();
  int routineCount_ = 0;  // routines hosted, so stopAllRoutines can skip the search
  bool enabled_ = true;
  bool created_ = false;       // onCreate has run
  bool enableCalled_ = false;  // onEnable has run without a matching onDisable
  bool started_ = false;       // onStart has run
  bool destroying_ = false;
  friend class RoutineRunner;
};

}  // namespace engine
