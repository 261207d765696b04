// TargetDistanceScale: draws the target smaller the farther away its level puts it. The range is seen
// through an orthographic camera, so that a drag moves the hand exactly with the finger and a hole
// lands where the muzzle points; this component gives the target the size a viewer standing at eyeZ
// would see, against its own size at referenceZ. Its 2D box (and the holes in it) shrink with it, so a
// farther target is also a harder one to score on.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

class TargetDistanceScale : public engine::Component {
 public:
  float referenceZ = -5;  // the depth at which the target has its own size
  float eyeZ = -27;       // the viewer's depth

  // The target's scale at depth z: (referenceZ - eyeZ) / (z - eyeZ), kept within 0.05..20.
  float ScaleAt(float z) const;

  void onStart() override { Apply(); }
  void onLateUpdate() override { Apply(); }

 private:
  void Apply();
};

}  // namespace gunsim
