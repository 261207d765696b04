// RotateParticle: moves its object each frame by `speed` units a second (scaled time) along its
// forward direction turned 90 degrees about the world's vertical axis: a spent case flying off to
// the gun's right.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

class RotateParticle : public engine::Component {
 public:
  float speed = 5;

  void onUpdate() override;
};

}  // namespace gunsim
