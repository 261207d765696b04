// The settings dialog's wiring and switch handlers.
#include "shell/screens/ui_setting.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/helper_manager.h"

namespace gunsim {

// Keeps three switches in step with the player record. The first frame copies the record's flags
// into the dialog; after that each press goes through Flip, which changes the copy, the picture
// and the record together. Presses reach the record in memory only, so both ways out, OnBack and
// OnBackPressed, save before they close, while Hide alone does not.
void UISetting::Show() { Open(); }

void UISetting::Hide() { Close(); }

void UISetting::onStart() {
  const DataPlayer& record = HelperManager::DataPlayer();
  isHaptic = record.isHaptic;
  isEffect = record.isEffect;
  isFlash = record.isFlash;
  // The pictures show the record's values from the first drawn frame, whatever the template shows.
  ShowPicture(hapticImage.get(), isHaptic, hapticOn, hapticOff);
  ShowPicture(effectImage.get(), isEffect, effectOn, effectOff);
  ShowPicture(flashImage.get(), isFlash, flashOn, flashOff);
  Wire(btnHaptic, &UISetting::ChangeHaptic);
  Wire(btnEffect, &UISetting::ChangeEffect);
  Wire(btnFlash, &UISetting::ChangeFlash);
  Wire(btnClose, &UISetting::OnBack);
}

void UISetting::Wire(const engine::Ref<engine::Button>& button, void (UISetting::*handler)()) {
  if (!button) return;
  // A handler left from before would run as well and flip the flag straight back.
  button->onClick().removeAllListeners();
  button->onClick().addListener(this, [this, handler] { (this->*handler)(); });
}

void UISetting::ShowPicture(engine::Image* image, bool value, const engine::Sprite* on,
                            const engine::Sprite* off) {
  if (image) image->setSprite(value ? on : off);
}

void UISetting::Flip(bool& flag, engine::Image* image, const engine::Sprite* on, const engine::Sprite* off,
                     bool DataPlayer::*field) {
  flag = !flag;
  ShowPicture(image, flag, on, off);
  // The record takes the dialog's value instead of being flipped itself, so it ends up matching
  // the picture even if it was changed elsewhere meanwhile.
  HelperManager::DataPlayer().*field = flag;
}

void UISetting::ChangeHaptic() {
  Flip(isHaptic, hapticImage.get(), hapticOn, hapticOff, &DataPlayer::isHaptic);
}

void UISetting::ChangeEffect() {
  Flip(isEffect, effectImage.get(), effectOn, effectOff, &DataPlayer::isEffect);
}

void UISetting::ChangeFlash() { Flip(isFlash, flashImage.get(), flashOn, flashOff, &DataPlayer::isFlash); }

void UISetting::OnBack() {
  HelperManager::Save();
  Hide();
}

void UISetting::OnBackPressed() {
  // A dialog that is not cancelable ignores the key: no save, no close.
  if (!Cancelable) return;
  HelperManager::Save();
  Close();
}

}  // namespace gunsim
