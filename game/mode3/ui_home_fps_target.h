// UIHomeFpsTarget: the level list of the target range, one tile per level of the table with its
// number, distance and required total. Passed levels show the passed look; the player's current level
// and those beyond it show the lock look, and only the current one (and those passed) can be started.
// Back saves the record and returns to the home scene in portrait.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace gunsim {

class GameDataMode3;

class UIHomeFpsTarget : public engine::Component {
 public:
  // --- set by the building code ----------------------------------------------------------------------
  engine::Ref<engine::SceneObject> _listLevel;  // container of the tiles, in level order
  std::string _iconLevel;                       // template of one tile (with InformationLevelMode3)
  engine::Ref<GameDataMode3> dataMode3;         // the level table
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnSetting;

  // The list's copy of the player's progress with the chosen gun, re-read at every build and refresh.
  int currentLevel = 0;

  // Makes one tile per level of the table.
  void LoadUILevel();
  // Gives the passed look to the tiles of every level passed so far.
  void UpdataUILevel();
  // Saves the record, turns the screen to portrait and, once it has turned, loads the home scene.
  void OnBack();
  void OnSetting();

  // First frame: wires the two buttons and builds the list.
  void onStart() override;

 private:
  engine::Routine TurnToPortraitAndGoHome();
  bool leaving_ = false;  // Back was tapped; further taps start no second load
};

}  // namespace gunsim
