// UIIngameFps: mode 2's in-game panel: the shoot, scope, settings and back buttons, the bullet
// counter and the shoot button's two pictures. Back turns the screen to portrait, waits for the turn
// and loads "GameShooting".
#pragma once

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gunsim {

class GameFPSManger;

class UIIngameFps : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<GameFPSManger> gameFPSManger;
  engine::Ref<engine::Button> btnShoot;
  engine::Ref<engine::Button> btnScope;
  engine::Ref<engine::Button> btnCamera;  // wired to nothing
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnSetting;
  engine::Ref<engine::Image> imageBtnShoot;
  const engine::Sprite* shootSprite = nullptr;
  const engine::Sprite* reloadSprite = nullptr;
  engine::Ref<engine::Text> bulletNumberTxt;

  // Forward to the manager's operation of the same name. OnReload is bound to no button by the panel
  // itself; a scene may bind it.
  void OnShoot();
  void OnScope();
  void OnReload();
  // Opens the settings dialog.
  void OnSetting();
  // Asks for portrait and loads "GameShooting" once the screen reports it (in this frame if it does
  // already).
  void OnBack();
  // The counter: "0" for a negative value, else the value.
  void OnChangeBulletNumberTxt(int value);
  // The shoot button's picture: the reload picture when `val`, else the shoot picture.
  void ChangeBtnImage(bool val);

  // First frame: each of the shoot, scope, back and settings buttons loses its code-added handlers and
  // gets its own.
  void onStart() override;

 private:
  engine::Routine RotateAndExecute();
};

}  // namespace gunsim
