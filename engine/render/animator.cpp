// Animator: parameters, states and transitions.
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/animator_service.h"

namespace engine {
namespace {

// Runs a state machine and poses the scene objects that its clips address. Each step adds scaled
// time, takes at most one transition and then writes the pose, while a direct jump to a state
// poses at once. The first pose binds every distinct path and property and records its rest value;
// later poses write each live binding from the current clip or from that rest value. Setting a
// controller drops the bindings, so the next pose records them anew.
Vec3 readProperty(SceneObject& object, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::LocalPosition:
      return object.transform().localPosition();
    case AnimatedProperty::LocalEulerAngles:
      return object.transform().localEulerAngles();
    case AnimatedProperty::LocalScale:
      return object.transform().localScale();
    case AnimatedProperty::Active:
      return {object.activeSelf() ? 1.f : 0.f, 0, 0};
  }
  return {};
}

void writeProperty(SceneObject& object, AnimatedProperty property, Vec3 value) {
  switch (property) {
    case AnimatedProperty::LocalPosition:
      object.transform().setLocalPosition(value);
      break;
    case AnimatedProperty::LocalEulerAngles:
      object.transform().setLocalEulerAngles(value);
      break;
    case AnimatedProperty::LocalScale:
      object.transform().setLocalScale(value);
      break;
    case AnimatedProperty::Active:
      // Writes the flag only when it changes, so a held value does not call the setter every
      // frame.
      if (bool active = value.x >= 0.5f; object.activeSelf() != active) object.setActive(active);
      break;
  }
}

}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  state_.clear();
  stateTime_ = 0;
  // The old rest values are dropped without being written back; the next binding reads whatever
  // the objects show by then.
  bindings_.clear();
  bound_ = false;
  // The reset comes before this return, so a null controller leaves no state, parameters or
  // bindings behind.
  if (!controller_) return;
  for (const auto& [name, value] : controller_->parameters) values_[name] = value;
  if (!controller_->states.empty()) state_ = controller_->states.front().name;
}

void Animator::setBool(const std::string& name, bool value) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    logWarning("Parameter '" + name + "' does not exist.");
    return;
  }
  it->second = value;
}

bool Animator::getBool(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    logWarning("Parameter '" + name + "' does not exist.");
    return false;
  }
  return it->second;
}

double Animator::normalizedTime() const {
  const AnimatorState* state = controller_ ? controller_->findState(state_) : nullptr;
  // A missing state or one without length counts as fully played, which also avoids dividing by
  // zero.
  if (!state || state->length <= 0) return 1;
  // Not wrapped for loops: 3 seconds in a clip of length 2 give 1.5.
  return stateTime_ / state->length;
}

void Animator::play(const std::string& stateName) {
  if (!controller_ || !controller_->findState(stateName)) {
    logWarning("Animator state '" + stateName + "' does not exist.");
    return;
  }
  enter(stateName);
  applyPose();
}

void Animator::enter(const std::string& stateName) {
  state_ = stateName;
  stateTime_ = 0;
}

void Animator::advance(double seconds) {
  if (!controller_ || state_.empty()) return;
  stateTime_ += seconds * speed_;
  takeTransition();
  // Posed after the transition, so a state left in this step never shows again.
  applyPose();
}

void Animator::takeTransition() {
  const AnimatorState* current = controller_->findState(state_);
  // The tolerance accepts summed frame times that rounding leaves just short of the length. The
  // state time is not wrapped, so with forward time a looping state stays done after its first
  // pass.
  bool clipDone = !current || current->length <= 0 || stateTime_ >= current->length - 1e-9;
  for (const auto& transition : controller_->transitions) {
    // With an empty source, a transition into the current state is skipped; otherwise it would
    // restart that state on each step while its conditions hold.
    if (transition.from.empty() ? transition.to == state_ : transition.from != state_) continue;
    if (transition.hasExitTime && !clipDone) continue;
    bool holds = true;
    for (const auto& condition : transition.conditions) {
      auto it = values_.find(condition.parameter);
      // A parameter missing from the controller fails the condition, whichever value is asked for.
      if (it == values_.end() || it->second != condition.value) {
        holds = false;
        break;
      }
    }
    // A transition to an unknown state is passed over, and later ones still get their chance.
    if (!holds || !controller_->findState(transition.to)) continue;
    enter(transition.to);
    return;
  }
}

// Runs once per controller, so objects added under a missing path afterwards are not picked up
// until a controller is set again.
void Animator::bind() {
  bound_ = true;
  for (const AnimatorState& state : controller_->states) {
    if (!state.clip) continue;
    for (const AnimationTrack& track : state.clip->tracks) {
      bool known = false;
      // Clips that animate the same property of the same path share one binding, so its rest value
      // is read once.
      for (const Binding& b : bindings_)
        known = known || (b.path == track.path && b.property == track.property);
      if (known) continue;
      SceneObject* target = track.path.empty() ? &object() : object().find(track.path);
      if (!target) {
        logWarning("Animator on '" + object().name() + "': no object at '" + track.path + "' for clip '" +
                   state.clip->name + "'");
        // The empty binding marks the path and property as known, which stops other clips from
        // repeating the warning.
        bindings_.push_back({track.path, track.property, nullptr, {}});
        continue;
      }
      // The rest value is read before the first pose is written, so it is the object's own value
      // and not one from a clip.
      bindings_.push_back({track.path, track.property, target, readProperty(*target, track.property)});
    }
  }
}

void Animator::applyPose() {
  if (!controller_) return;
  if (!bound_) bind();
  if (bindings_.empty()) return;
  const AnimatorState* state = controller_->findState(state_);
  const AnimationClip* clip = state ? state->clip.get() : nullptr;
  double time = stateTime_;
  // Only the sampling time wraps: 2.5 seconds in a looping clip of length 2 sample at 0.5, while
  // the full state time still serves exit times.
  if (state && state->loop && state->length > 0) time = std::fmod(time, state->length);
  for (const Binding& binding : bindings_) {
    SceneObject* target = binding.target.get();
    // An object that was never found, or whose handle has gone empty, is skipped.
    if (!target) continue;
    const AnimationTrack* track = clip ? clip->findTrack(binding.path, binding.property) : nullptr;
    writeProperty(*target, binding.property, track ? track->sample(time) : binding.rest);
  }
}

void Animator::onEnable() { app().service<AnimatorService>().track(*this); }

}  // namespace engine
