// Animator: parameters, states and transitions.
#include "engine/render/animator.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/animator_service.h"

namespace engine {

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  state_.clear();
  stateTime_ = 0;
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
  if (!state || state->length <= 0) return 1;
  return stateTime_ / state->length;
}

void Animator::play(const std::string& stateName) {
  if (!controller_ || !controller_->findState(stateName)) {
    logWarning("Animator state '" + stateName + "' does not exist.");
    return;
  }
  enter(stateName);
}

void Animator::enter(const std::string& stateName) {
  state_ = stateName;
  stateTime_ = 0;
}

void Animator::advance(double seconds) {
  if (!controller_ || state_.empty()) return;
  stateTime_ += seconds * speed_;
  const AnimatorState* current = controller_->findState(state_);
  bool clipDone = !current || current->length <= 0 || stateTime_ >= current->length - 1e-9;
  for (const auto& transition : controller_->transitions) {
    if (transition.from.empty() ? transition.to == state_ : transition.from != state_) continue;
    if (transition.hasExitTime && !clipDone) continue;
    bool holds = true;
    for (const auto& condition : transition.conditions) {
      auto it = values_.find(condition.parameter);
      if (it == values_.end() || it->second != condition.value) {
        holds = false;
        break;
      }
    }
    if (!holds || !controller_->findState(transition.to)) continue;
    enter(transition.to);
    return;
  }
}

void Animator::onEnable() { app().service<AnimatorService>().track(*this); }

}  // namespace engine
