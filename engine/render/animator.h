// A component that plays an animator controller: boolean parameters set and read back by name, a
// current state whose clip time advances in scaled time after the per-frame calls, and transitions
// taken when their conditions hold (one per frame, in the controller's order).
//
// After each step (and after play()) the current state's clip poses the objects below the animator.
// Every property that some clip of the controller animates is bound on the first pose, and the value
// it has then is its rest value: a state whose clip does not animate it puts it back to rest, so
// each state shows exactly its own pose whatever played before. A path that names no object is
// warned about once and skipped.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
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
  struct Binding {
    std::string path;
    AnimatedProperty property;
    Ref<SceneObject> target;
    Vec3 rest;
  };

  void enter(const std::string& stateName);
  // Takes the first transition whose conditions (and exit time) hold, if any.
  void takeTransition();
  // Binds the animated properties once the hierarchy is there, then poses the current state.
  void applyPose();
  void bind();

  std::vector<Binding> bindings_;
  bool bound_ = false;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool> values_;
  std::string state_;
  double stateTime_ = 0;
  float speed_ = 1;
};

}  // namespace engine
