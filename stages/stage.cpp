// A stage's current level and unlocking.
#include "stages/stage.h"

#include "engine/core/log.h"

namespace gunsim {

int Stage::PositionOf(const StageLevel* level) const {
  for (size_t i = 0; i < levels.size(); ++i)
    if (&levels[i] == level) return int(i);
  return -1;
}

StageLevel* Stage::currentLevel() {
  StageLevel* level = _currentLevel.get();
  if (PositionOf(level) < 0) level = nullptr;  // the remembered level went with its list
  const auto withoutId = [&] { return !level || level->id.empty(); };
  if (withoutId()) {
    level = nullptr;
    for (StageLevel& candidate : levels)
      if (candidate.isSelected) {
        level = &candidate;
        break;
      }
  }
  if (withoutId()) {
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
      if (it->isSelected) {
        level = &*it;
        break;
      }
  }
  if (!level && !levels.empty()) level = &levels.front();
  _currentLevel.set(level);
  if (level) level->isSelected = true;
  return level;
}

void Stage::currentLevel(StageLevel* value) {
  if (value && PositionOf(value) < 0) {
    engine::logWarning("StageLevelData: the level \"" + value->id + "\" is not one of stage \"" + id + "\"");
    return;
  }
  if (StageLevel* held = _currentLevel.get(); held && PositionOf(held) >= 0) held->isSelected = false;
  _currentLevel.set(value);
  if (!value) return;
  // Levels still selected from a restore, which no level of this run was remembered for, give way too:
  // the next run's fallback takes the first selected level, and that must be this one.
  for (StageLevel& level : levels) level.isSelected = &level == value;
  engine::logInfo("StageLevelData Changed: " + id + " - " + currentLevel()->id);
}

void Stage::Unlock(int index) {
  if (index >= 0 && size_t(index) < levels.size()) levels[size_t(index)].isUnlocked = true;
}

void Stage::UnlockNext() {
  const int position = PositionOf(currentLevel());
  if (position >= 0) Unlock(position + 1);
}

}  // namespace gunsim
