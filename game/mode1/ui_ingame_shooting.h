// UIIngameShooting: the in-game dialog of mode 1. Its own area takes the presses that fire the gun; it
// shows the bullet row (one icon per bullet left), the four fire-mode buttons with their markers, Back
// and Settings. The bullets left are a count of their own: two shots in one frame take two bullets even
// though an icon only goes at the end of its frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_handlers.h"
#include "shell/menu/dialog.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace gunsim {

class GameManager;
class GunAnimation;

class UIIngameShooting : public Dialog<UIIngameShooting>, public engine::IPointerDownHandler {
 public:
  static constexpr int kCanvasOrder = 0;

  // Class-wide open and close through the menu manager.
  static void Show();
  static void Hide();
  // The dialog is shown and not closing.
  static bool IsOpen();

  engine::Ref<GunAnimation> _gun;
  engine::Ref<GameManager> _gameManager;  // taken at the first frame
  engine::Ref<engine::Canvas> _canvas;
  // Mode markers: single, burst, automatic, shake.
  std::vector<engine::Ref<engine::SceneObject>> _icon;
  engine::Ref<engine::Button> btnSingerMode, btnBurstMode, btnAutoMode, btnShake, btnBack, btnSetting;
  bool isDragging = false;                      // a press with automatic fire on, not released yet
  std::string _bulletIcon;                      // template of one bullet icon
  engine::Ref<engine::SceneObject> listBullet;  // the bullet row

  // Keeps the gun, gives it its sound and fills the row with `value` bullets.
  void SetDataGun(GunAnimation* gun, const engine::AudioClip* audio, int value);
  // Hides the reload object and makes the row hold exactly `value` bullets (a refill never overfills).
  void SpawBulletLimit(int value);
  // True while a bullet is left.
  bool WasShot() const { return bulletsLeft_ > 0; }
  int BulletsLeft() const { return bulletsLeft_; }
  // Takes one bullet and its icon; taking the last one shows the reload object.
  void DestroyBullet();

  void OnPointerDown(engine::PointerEventData& eventData);
  void onPointerDown(engine::PointerEventData& eventData) override { OnPointerDown(eventData); }

  void OnSingerMode();
  void OnBurstMode();
  void OnAutoMode();
  void OnShakeMode();
  void OnBack();
  void OnSetting();
  // Sets both fire flags of the manager to false and shows only the marker at `index`.
  void SetFalse(int index);

  void onStart() override;
  void onUpdate() override;

 private:
  GameManager* Manager() const;
  void Wire(const engine::Ref<engine::Button>& button, void (UIIngameShooting::*handler)());
  // Icons of the row that are not on their way out, in row order.
  std::vector<engine::SceneObject*> LiveIcons() const;
  void ShowReload(bool shown) const;

  int bulletsLeft_ = 0;
  bool open_ = false;
};

}  // namespace gunsim
