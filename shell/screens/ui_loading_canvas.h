// UILoadingCanvas: the loading screen. Its fill bar follows the start-up overlay's progress and never
// goes back; its play button opens the home scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {
class Button;
class Canvas;
class Image;
}  // namespace engine

namespace gunsim {

class UILoadingCanvas : public engine::Component {
 public:
  // Loads "GameShooting" in single mode; attached to the play button.
  void PlayGame();
  // Sets the fill amount.
  void SetSlide(float val);
  // Activates every child of `content`, then deactivates the first three.
  void HideUILoading();
  // Does nothing.
  void SetPercentLoad(float per) { (void)per; }
  // Adds `time` to countLoading.
  void AutoLoad(float time) { countLoading += time; }

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Button> btnPlay;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::SceneObject> content;
  // Kept with the screen; no behaviour reads them.
  float timeLoad = 0;
  bool changContent = false;
  engine::Vec2 SizeObj{0, 0};
  int CountCurrent = 0;
  float countLoading = 0;

  // The highest progress seen.
  float Max() const { return max; }

  // First frame: wires the play button, notes the canvas size in ScStatic::SizeCanvas, empties the bar.
  void onStart() override;
  // Each frame: the bar shows the highest progress the overlay has reached (kept without an overlay).
  void onUpdate() override;

 private:
  float max = 0;
};

}  // namespace gunsim
