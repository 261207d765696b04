// A level tile's looks and its start.
#include "game/mode3/information_level_mode3.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mode3/fps_target_controller.h"
#include "game/mode3/wire_button.h"

namespace gunsim {

// Turns one level's data into a tile and a tap into a level start. SetData gives levels below the
// progress the passed look and the others the locked one, UpdateUILevel later switches a tile to
// the passed look, and OnSelctLevel checks the controller's progress at the moment of the tap, not
// the value the tile was filled with.
void InformationLevelMode3::onStart() { WireButton(btnSelect, this, &InformationLevelMode3::OnSelctLevel); }

void InformationLevelMode3::SetData(int _value, int currentLevel, int dis, int pointTarget) {
  if (engine::Image* background = bgImage.get()) background->setSprite(_bgComplete);
  ID = _value;
  if (engine::Text* label = _levelTxt.get()) label->setText(std::to_string(_value + 1));
  if (ID < currentLevel) {
    if (engine::SceneObject* pass = _iconPass.get()) pass->setActive(true);
  } else {
    if (engine::Image* background = bgImage.get()) background->setSprite(_bgLock);
    if (engine::SceneObject* lock = _iconLock.get()) lock->setActive(true);
  }
  if (engine::Text* distance = _disTxt.get()) distance->setText(std::to_string(dis));
  if (engine::Text* points = _pointTxt.get()) points->setText(std::to_string(pointTarget) + "PTS");
}

void InformationLevelMode3::UpdateUILevel() {
  if (engine::Image* background = bgImage.get()) background->setSprite(_bgComplete);
  if (engine::SceneObject* pass = _iconPass.get()) pass->setActive(true);
  if (engine::SceneObject* lock = _iconLock.get()) lock->setActive(false);
}

void InformationLevelMode3::OnSelctLevel() {
  FPSTargetController* controller = FPSTargetController::instance.get();
  // Equality admits the first level not yet passed: at currentLevel 3 the tiles with ID 0 to 3
  // start, and ID 4 does nothing.
  if (controller && controller->currentLevel >= ID) controller->LoadLevel(ID);
}

}  // namespace gunsim
