// InformationLevelMode3: one tile of the target range's level list: the level's number, distance and
// required total, a lock or a pass look, and the button that starts the level when the player may.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace gunsim {

class InformationLevelMode3 : public engine::Component {
 public:
  int ID = 0;  // the tile's level, 0-based

  // --- set by the building code ----------------------------------------------------------------------
  const engine::Sprite* _bgLock = nullptr;      // background of a level not yet passed
  const engine::Sprite* _bgComplete = nullptr;  // background of a passed level
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Text> _levelTxt;
  engine::Ref<engine::Text> _disTxt;
  engine::Ref<engine::Text> _pointTxt;
  engine::Ref<engine::SceneObject> _iconLock;
  engine::Ref<engine::SceneObject> _iconPass;
  engine::Ref<engine::Button> btnSelect;

  // Fills the tile for level _value of a player at progress currentLevel.
  void SetData(int _value, int currentLevel, int dis, int pointTarget);
  // The passed look: complete background, pass icon shown, lock icon hidden.
  void UpdateUILevel();
  // Starts the tile's level when the player may start it; otherwise nothing.
  void OnSelctLevel();

  // First frame: wires the button.
  void onStart() override;
};

}  // namespace gunsim
