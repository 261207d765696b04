// ScopeFps: a scene component of mode 2 holding the two scope views (the long gun's scope and the
// machine gun's sight); it does nothing with them itself.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace gunsim {

class ScopeFps : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> awpScope;
  engine::Ref<engine::SceneObject> mg3Scope;

  // Takes a name and does nothing.
  void OnEnableScope(const std::string& name) { (void)name; }
};

}  // namespace gunsim
