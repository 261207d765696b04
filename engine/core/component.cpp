// Component accessors and routine hosting.
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && object_->activeInHierarchy() && !object_->isDestroying();
}

void Component::setEnabled(bool enabled) {
  // Setting the same value again returns here, so it cannot repeat the enable or disable work.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World& world = object_->world();
  if (enabled) {
    // Before onCreate has run, or while the object is inactive, only the flag changes.
    if (created_ && object_->activeInHierarchy() && !destroying_) world.enableComponent(*this);
  } else {
    world.disableComponent(*this);
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!routine) return {};
  // The component's own enabled flag is not tested: a disabled component on an active object can
  // still start routines. An empty routine has already returned an empty handle, without an error.
  if (!object_->activeInHierarchy() || destroying_ || object_->isDestroying()) {
    logError("Coroutine couldn't be started because the the game object '" + object_->name() +
             "' is inactive!");
    return {};
  }
  return object_->world().routines().start(*this, std::move(routine));
}

void Component::stopHostedRoutines() { object_->world().routines().stopAll(*this); }

}  // namespace engine
