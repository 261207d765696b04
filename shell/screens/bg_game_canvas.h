// BgGameCanvas: scales a background once, at its first frame, to cover its canvas (IsUseMaxSize) or
// to fit inside it; a background that already fits is never enlarged.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Canvas;
}

namespace gunsim {

class BgGameCanvas : public engine::Component {
 public:
  engine::Ref<engine::Canvas> _canvas;
  bool IsUseMaxSize = true;

  // The scale for a background of size (rw, rh) on a canvas of size (w, h), or none when it is to be
  // left as it is (it already fits, or its rectangle is empty).
  static std::optional<float> FitScale(float w, float h, float rw, float rh, bool useMaxSize);

  void onStart() override;
};

}  // namespace gunsim
