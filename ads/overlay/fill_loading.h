// FillLoading: a fill bar that follows the overlay's progress and never goes back until the overlay
// hides (each hide of the overlay resets it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

namespace gunsim {

class FillLoading : public engine::Component {
 public:
  // The last bar created; null once it is destroyed.
  static inline engine::Ref<FillLoading> instance;

  // Forgets the highest progress seen.
  void ResetMax() { max = 0; }
  float Max() const { return max; }

  // The image whose fill amount shows the progress; set by the building code.
  engine::Ref<engine::Image> fillImage;

  void onCreate() override;
  // Each frame: the highest of what it has seen and the overlay's progress; kept without an overlay.
  void onUpdate() override;
  void onDestroy() override;

 private:
  float max = 0;
};

}  // namespace gunsim
