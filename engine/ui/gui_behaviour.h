// A component with a GUI hook: onGui runs in every immediate-mode GUI pass while the component is
// enabled on an active object, from the frame of its first-frame call on (see ImmediateGui), and
// there draws buttons and labels by calling the GUI it is given. Registration happens when the
// component is made, so subclasses may override any life-cycle hook without calling this class.
#pragma once

#include "engine/core/component.h"

namespace engine {

class ImmediateGui;

class GuiBehaviour : public Component {
 public:
  GuiBehaviour();
  virtual void onGui(ImmediateGui& gui) = 0;
};

}  // namespace engine
