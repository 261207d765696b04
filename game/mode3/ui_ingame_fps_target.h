// UIIngameFpsTarget: the in-game dialog of a target-range level: the Shoot button, the level label,
// the running total and the shots left, Back to the level list and Settings. Each level start opens a
// fresh dialog; its first frame sets the level up (no score, no holes, all shots). The last shot
// opens the result and closes this dialog.
#pragma once

#include "engine/core/handle.h"
#include "shell/menu/dialog.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace gunsim {

class FPSTargetController;
class HandController;

class UIIngameFpsTarget : public Dialog<UIIngameFpsTarget> {
 public:
  static constexpr int kCanvasOrder = -1;

  // Opens a fresh dialog for a level start; one still closing from the last level is dropped first.
  static void Show();
  static void Hide();

  // --- set by the building code ----------------------------------------------------------------------
  engine::Ref<engine::Button> _btnShoot;
  engine::Ref<engine::Button> _btnBack;
  engine::Ref<engine::Button> _btnSetting;
  engine::Ref<engine::Text> levelTxt;
  engine::Ref<engine::Text> _textSumPoint;
  engine::Ref<engine::Text> bulletLimitText;
  engine::Ref<engine::Canvas> canvas;

  // --- state -----------------------------------------------------------------------------------------
  engine::Ref<FPSTargetController> fpsTargetController;
  engine::Ref<HandController> _handController;
  int bulletNumber = 0;  // shots left in this level
  float totalScore = 0;  // running total of this level

  // Shows the running total cut to an integer and keeps it; `score` is not used.
  void SetPoint(float score, float sumScore);
  // One shot of the level; the last one opens the result.
  void Shoot();
  // Back to the level list, refreshed; closes this dialog.
  void OnBack();
  void OnSetting();

  // First frame: the canvas behind the other dialogs, the level label, the hand's reset, all shots,
  // the buttons wired and an empty score list.
  void onStart() override;
};

}  // namespace gunsim
