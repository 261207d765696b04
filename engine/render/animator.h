// A component that plays an animator controller: boolean parameters set and read back by name, a
// current state whose clip time advances in scaled time after the per-frame calls, and transitions
// taken when their conditions hold (one per frame, in the controller's order).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/animator_controller.h"

namespace engine {

class Animator : public Component {
 public:
  // Resets the parameters to their defaults and enters the entry state.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // A parameter the controller does not declare logs the warning "Parameter 'NAME' does not exist."
  // and is neither set nor read (reads give false).
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;

  // The state playing now ("" without a controller), seconds spent in it, and those seconds over the
  // clip's length.
  const std::string& currentState() const { return state_; }
  double stateTime() const { return stateTime_; }
  double normalizedTime() const;
  bool isInState(const std::string& name) const { return state_ == name; }
  // Jumps to a state from its beginning; an unknown name logs a warning and changes nothing.
  void play(const std::string& stateName);

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // One step of `seconds` of scaled time: the clip advances, then at most one transition is taken.
  void advance(double seconds);

  void onEnable() override;

 private:
  void enter(const std::string& stateName);

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool> values_;
  std::string state_;
  double stateTime_ = 0;
  float speed_ = 1;
};

}  // namespace engine
