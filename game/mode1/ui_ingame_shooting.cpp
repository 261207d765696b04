// The in-game dialog of mode 1: firing presses, the bullet row and the fire-mode buttons.
#include "game/mode1/ui_ingame_shooting.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/mode1/game_manager.h"
#include "game/mode1/gun_animation.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {

// Turns presses into shots of the current gun and keeps the bullet count, the icon row and the
// fire mode in step. SetDataGun supplies the gun and the count; a press asks for one shot, and a
// held one keeps asking through onUpdate while the manager's automatic flag is set.
// SpawBulletLimit and DestroyBullet change count and icons together and switch the reload object.
// The mode handlers write to the manager, and onStart reads the mode back for the markers.
void UIIngameShooting::Show() {
  Open();
  if (UIIngameShooting* dialog = Instance()) dialog->open_ = true;
}

void UIIngameShooting::Hide() {
  if (UIIngameShooting* dialog = Instance()) {
    // Cleared before Close, so IsOpen is false from here on even if closing takes time. Dropping
    // the held press as well keeps automatic fire from resuming when the dialog is shown again.
    dialog->open_ = false;
    dialog->isDragging = false;
  }
  Close();
}

bool UIIngameShooting::IsOpen() {
  const UIIngameShooting* dialog = Instance();
  return dialog && dialog->IsLive() && dialog->open_;
}

GameManager* UIIngameShooting::Manager() const {
  // The stored handle is empty until onStart, so earlier calls fall back to the class-wide
  // manager.
  return _gameManager ? _gameManager.get() : GameManager::Instance();
}

void UIIngameShooting::onStart() {
  _gameManager = GameManager::Instance();
  if (!_canvas) _canvas = DialogCanvas();
  if (engine::Canvas* canvas = _canvas.get()) {
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(engine::Camera::main());
    canvas->setSortingOrder(kCanvasOrder);
  }
  Wire(btnSingerMode, &UIIngameShooting::OnSingerMode);
  Wire(btnBurstMode, &UIIngameShooting::OnBurstMode);
  Wire(btnAutoMode, &UIIngameShooting::OnAutoMode);
  Wire(btnShake, &UIIngameShooting::OnShakeMode);
  Wire(btnBack, &UIIngameShooting::OnBack);
  Wire(btnSetting, &UIIngameShooting::OnSetting);
  // The fire mode outlives the dialog (it is the manager's): a new dialog marks the mode in force.
  if (GameManager* manager = Manager()) {
    // Markers count from 0 and modes from 1: a mode with value 3 lights marker 2. A value of 0
    // gives -1, which matches no marker.
    const int mode = int(manager->_shootingMode) - 1;
    for (size_t i = 0; i < _icon.size(); ++i)
      if (engine::SceneObject* marker = _icon[i].get()) marker->setActive(int(i) == mode);
  }
}

void UIIngameShooting::Wire(const engine::Ref<engine::Button>& button, void (UIIngameShooting::*handler)()) {
  engine::Button* target = button.get();
  if (!target) return;
  // Earlier handlers go first, so that one click cannot run the action twice.
  target->onClick().removeAllListeners();
  target->onClick().addListener(this, [this, handler] { (this->*handler)(); });
}

void UIIngameShooting::onUpdate() {
  const engine::Input& input = engine::Input::current();
  // The release is polled here because the dialog handles only the pointer going down; letting go
  // anywhere on the screen ends the hold.
  if (!input.pointerHeld()) {
    isDragging = false;
    return;
  }
  GameManager* manager = Manager();
  if (isDragging && manager && manager->_isAutoShoot)
    if (GunAnimation* gun = _gun.get()) gun->AutoShoot();
}

void UIIngameShooting::OnPointerDown(engine::PointerEventData& eventData) {
  GunAnimation* gun = _gun.get();
  if (!gun) return;
  // Only a press on the dialog's own area gets here (a button takes its press), so holding a button
  // or the settings dialog never fires.
  GameManager* manager = Manager();
  // Only pointer 0 starts a hold. A second finger still asks for its one shot below but does not
  // start automatic fire.
  if (manager && manager->_isAutoShoot && eventData.pointerId == 0) isDragging = true;
  gun->Shooting();
}

void UIIngameShooting::SetDataGun(GunAnimation* gun, const engine::AudioClip* audio, int value) {
  // Set before the row is filled, because SpawBulletLimit takes the icon picture from _gun. With a
  // null gun the row is still filled and the icons keep the picture they have.
  _gun = gun;
  if (gun) gun->_clip = audio;
  SpawBulletLimit(value);
}

std::vector<engine::SceneObject*> UIIngameShooting::LiveIcons() const {
  std::vector<engine::SceneObject*> icons;
  if (engine::SceneObject* row = listBullet.get())
    for (size_t i = 0; i < row->childCount(); ++i)
      if (engine::SceneObject* icon = row->child(i); !icon->isDestroying()) icons.push_back(icon);
  return icons;
}

void UIIngameShooting::ShowReload(bool shown) const {
  // Through the class-wide manager: the row is filled before this dialog's first frame.
  if (GameManager* manager = GameManager::Instance())
    if (engine::SceneObject* reload = manager->buletReload.get()) reload->setActive(shown);
}

// Reuses the icons already in the row and only makes up the difference. With 3 live icons and a
// value of 5 it adds 2; with 8 it destroys those at 5, 6 and 7.
void UIIngameShooting::SpawBulletLimit(int value) {
  ShowReload(false);
  // A negative value must become 0 before the casts to size_t below, where it would turn into a
  // huge count.
  value = std::max(0, value);
  std::vector<engine::SceneObject*> icons = LiveIcons();
  for (size_t i = size_t(value); i < icons.size(); ++i) engine::destroy(icons[i]);
  // Drops the pointers to the icons just destroyed, so the picture loop touches only those that
  // stay.
  icons.resize(std::min(icons.size(), size_t(value)));
  if (engine::SceneObject* row = listBullet.get())
    while (icons.size() < size_t(value)) {
      engine::SceneObject* icon = engine::instantiate(_bulletIcon, row);
      // Without this exit a missing template would keep the loop running for ever, since the list
      // would not grow.
      if (!icon) break;
      icons.push_back(icon);
    }
  const GunAnimation* gun = _gun.get();
  if (gun && gun->bulletIcon)
    for (engine::SceneObject* icon : icons)
      if (engine::Image* image = icon->getComponentInChildren<engine::Image>(true))
        image->setSprite(gun->bulletIcon);
  // The count follows the requested value even when fewer icons could be made, so firing does not
  // depend on the icons.
  bulletsLeft_ = value;
}

void UIIngameShooting::DestroyBullet() {
  if (bulletsLeft_ <= 0) return;
  // Tested before the decrement: a count of 1 means this call takes the last bullet.
  if (bulletsLeft_ == 1) ShowReload(true);
  --bulletsLeft_;
  std::vector<engine::SceneObject*> icons = LiveIcons();
  if (!icons.empty()) engine::destroy(icons.front());
}

// The mode handlers call this first and set their own flag afterwards; in the other order the flag
// would be wiped again. It leaves _shootingMode alone, so each handler sets that too.
void UIIngameShooting::SetFalse(int index) {
  if (GameManager* manager = Manager()) {
    manager->_isAutoShoot = false;
    manager->_isShakeShoot = false;
  }
  for (size_t i = 0; i < _icon.size(); ++i)
    if (engine::SceneObject* marker = _icon[i].get()) marker->setActive(int(i) == index);
}

void UIIngameShooting::OnSingerMode() {
  SetFalse(0);
  if (GameManager* manager = Manager()) manager->_shootingMode = ShootingMode::Singer;
}

void UIIngameShooting::OnBurstMode() {
  SetFalse(1);
  if (GameManager* manager = Manager()) manager->_shootingMode = ShootingMode::Burst;
}

void UIIngameShooting::OnAutoMode() {
  SetFalse(2);
  if (GameManager* manager = Manager()) {
    manager->_isAutoShoot = true;
    manager->_shootingMode = ShootingMode::Auto;
  }
}

void UIIngameShooting::OnShakeMode() {
  SetFalse(3);
  if (GameManager* manager = Manager()) {
    manager->_isShakeShoot = true;
    manager->_shootingMode = ShootingMode::Shake;
  }
}

void UIIngameShooting::OnBack() {
  if (GameManager* manager = Manager()) manager->OnHome();
}

void UIIngameShooting::OnSetting() { UISetting::Show(); }

}  // namespace gunsim
