// DimWhenDisabled: shows a control's picture at half strength while the control cannot be pressed, so
// the player sees which buttons do nothing yet.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Graphic;
class Selectable;
}  // namespace engine

namespace gunsim {

class DimWhenDisabled : public engine::Component {
 public:
  engine::Ref<engine::Selectable> control;
  engine::Ref<engine::Graphic> picture;

  void onLateUpdate() override;

 private:
  static constexpr float kDimmedStrength = 0.45f;
  bool dimmed_ = false;
  float fullAlpha_ = 1;
};

}  // namespace gunsim
