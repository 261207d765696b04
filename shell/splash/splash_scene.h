// SplashScene: the difficulty pop-up of the scene "SplashScene". Three difficulty buttons, a countdown
// of TimeCount seconds of real time (it runs on while a full-screen ad holds the time scale at 0), and
// a save button that shows when 3 s are left and can be pressed once a difficulty is chosen. At the end
// of the countdown, or on the save button, the player record is saved and the home scene is loaded.
// While the pop-up is enabled the ads manager shows the splash MREC with it.
//
// The chosen difficulty changes only the pop-up's own look; nothing stores it. The pop-up is placed in
// its scene rather than opened through Show(), so a MenuManager need not list it.
#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "shell/menu/dialog.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace gunsim {

class SplashScene : public Dialog<SplashScene> {
 public:
  static constexpr const char* kCountdownText = "Auto close and show later in {0}s";

  // Dialog<SplashScene>::Open().
  static void Show();
  // Closes the pop-up: through the menu manager when it lists the pop-up, otherwise the pop-out
  // animation and then the pop-up deactivates itself (so its countdown and MREC stop with it).
  static void Hide();

  // The difficulty buttons (easy, hard, super hard).
  void ClickEasy();
  void ClickHard();
  void ClickSupperHard();
  // The save button: stops the countdown and goes on to the home scene.
  void OnSavelClick();
  // Hides objHide, saves the player record and loads the home scene; once.
  void OnNextScene();
  void OnBack();
  void onClose();
  // Hides the back button and puts the top bar at anchored position (0, 0).
  void OnHideBack();

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::Text> txtTime;  // the countdown label
  int TimeCount = 6;                  // seconds left
  // [0] the picture of the chosen difficulty button, [1] that of a button not chosen.
  std::vector<const engine::Sprite*> listSpr;
  engine::Ref<engine::Image> imgEasy;
  engine::Ref<engine::Image> imgHard;
  engine::Ref<engine::Image> imgSuperHard;
  // The ticks of easy, hard and super hard.
  std::vector<engine::Ref<engine::SceneObject>> objTicks;
  engine::Ref<engine::SceneObject> tr;    // anchor whose position the panel takes
  engine::Ref<engine::SceneObject> poup;  // the pop-up panel
  engine::Ref<engine::SceneObject> objHide;
  engine::Ref<engine::SceneObject> btn_save;  // the save button's object, hidden until 3 s are left
  engine::Ref<engine::Button> btnSave;
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::RectTransform> objTop;

  // The chosen difficulty's picture and tick.
  engine::Ref<engine::Image> Current;
  engine::Ref<engine::SceneObject> objTickCurrent;

  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void Choose(const engine::Ref<engine::Image>& image, size_t tick);
  void ShowTime();
  engine::Routine Countdown();
  engine::Routine PlacePanel();

  engine::RoutineHandle countdown_;
  bool leaving_ = false;
};

}  // namespace gunsim
