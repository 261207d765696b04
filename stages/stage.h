// Stage: one stage of the catalogue: its levels in order and the remembered current level.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/items/remembered_item.h"
#include "framework/records/record_fields.h"
#include "stages/stage_data.h"
#include "stages/stage_level.h"

namespace gunsim {

class Stage : public StageData {
 public:
  std::string thumbnail;  // image names
  std::string icon;
  std::deque<StageLevel> levels;  // a deque, so the remembered current level stays where it is
  std::vector<std::string> levelThumbs;
  std::vector<std::string> loadedThumbs;  // a game may load these at run time; nothing here reads them

  // The current level: the remembered one while it has an id, else the first selected level, else the
  // last selected one, else the first level (none without levels); it is then marked selected.
  StageLevel* currentLevel();
  // Makes value the current level, the only selected one of the stage, and logs
  // "StageLevelData Changed: <stage id> - <level id>", also when it was current already. None unselects
  // the held level only; a level that is not one of this stage's is refused with a warning.
  void currentLevel(StageLevel* value);
  // Unlocks the level at that position; nothing outside the levels.
  void Unlock(int index);
  // Unlocks the level after the current level (nothing after the last).
  void UnlockNext();

  // The position of level among levels, or -1.
  int PositionOf(const StageLevel* level) const;

 private:
  RememberedItem<StageLevel> _currentLevel;
};
GUNSIM_DERIVED_RECORD_FIELDS(Stage, StageData, thumbnail, icon, levels, levelThumbs)
GUNSIM_RECORD_JSON(Stage)

}  // namespace gunsim
