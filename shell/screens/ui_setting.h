// UISetting: the settings dialog with its three on/off switches (haptic, effect, flash), kept in the
// player record, and its close button, which saves the record. Opened from the home screen and the
// in-game screens with UISetting::Show().
#pragma once

#include "engine/core/assets.h"
#include "engine/core/handle.h"
#include "game/data/data_player.h"
#include "shell/menu/dialog.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace gunsim {

class UISetting : public Dialog<UISetting> {
 public:
  // Opens the settings dialog (Dialog<UISetting>::Open).
  static void Show();
  // Closes it (Dialog<UISetting>::Close).
  static void Hide();

  // The switch handlers: flip the dialog's flag, show its on or off picture, and write it into the
  // player record in memory (saved by the close button).
  void ChangeHaptic();
  void ChangeEffect();
  void ChangeFlash();
  // The close button: saves the player record, then closes.
  void OnBack();
  // The back key (when it reaches this dialog) saves the record too before closing, so a change is
  // never lost to a game that ends before the next save.
  void OnBackPressed() override;

  // --- set by the building code --------------------------------------------------------------------
  const engine::Sprite* hapticOn = nullptr;
  const engine::Sprite* hapticOff = nullptr;
  const engine::Sprite* effectOn = nullptr;
  const engine::Sprite* effectOff = nullptr;
  const engine::Sprite* flashOn = nullptr;
  const engine::Sprite* flashOff = nullptr;
  engine::Ref<engine::Image> hapticImage;
  engine::Ref<engine::Image> effectImage;
  engine::Ref<engine::Image> flashImage;
  engine::Ref<engine::Button> btnHaptic;
  engine::Ref<engine::Button> btnEffect;
  engine::Ref<engine::Button> btnFlash;
  engine::Ref<engine::Button> btnClose;

  // The dialog's copy of the three settings, read from the record at the first frame.
  bool isHaptic = true;
  bool isEffect = true;
  bool isFlash = true;

  // First frame: copy the settings from the record, show each switch's picture of its value, and
  // wire the four buttons (after removing their earlier code-added handlers).
  void onStart() override;

 private:
  static void ShowPicture(engine::Image* image, bool value, const engine::Sprite* on,
                          const engine::Sprite* off);
  void Flip(bool& flag, engine::Image* image, const engine::Sprite* on, const engine::Sprite* off,
            bool DataPlayer::*field);
  void Wire(const engine::Ref<engine::Button>& button, void (UISetting::*handler)());
};

}  // namespace gunsim
