// ScaleObjectWithCanvas: canvas-fitting settings kept on an object; no behaviour reads them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Canvas;
}

namespace gunsim {

class ScaleObjectWithCanvas : public engine::Component {
 public:
  bool isWidh = true;
  engine::Ref<engine::Canvas> canvas;
  float xAdd = 0;
  bool isFlowWidh = false;
};

}  // namespace gunsim
