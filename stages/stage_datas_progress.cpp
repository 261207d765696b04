// The stage catalogue's moves between levels and the export and restore of its progress.
#include <string_view>
#include <unordered_map>

#include "engine/core/log.h"
#include "stages/stage_datas.h"

namespace gunsim {
namespace {

std::string IdOrNull(const ItemData* item) { return item ? item->id : "NULL"; }

// The state that the export takes from a level and the restore gives back to it, but the trial end,
// which goes through the level's stored preference.
void CopyLevelState(const StageLevelData& from, StageLevelData& to) {
  CopyItemState(from, to);
  to.currentRank(from.currentRank());
  to.bestRecord = from.bestRecord;
  to.totalLose = from.totalLose;
  to.totalWin = from.totalWin;
  to.totalPlay = from.totalPlay;
  to.totalComplete = from.totalComplete;
  to.roomSaved = from.roomSaved;
  to.stageStars = from.stageStars;
}

}  // namespace

StageLevel* StageDatas::GetNextLevel(const StageLevel* current, LevelMode mode) {
  if (!current) return nullptr;
  int next = current->index + 1;
  if (const int total = totalLevel(); total > 0) next %= total;
  StageLevel* result = nullptr;
  // The first stage with a level of the mode at or after `next`, and in it that level: the level's own
  // mode is tested too, so a move by mode never lands on a level of another kind within a stage.
  for (Stage& stage : list) {
    for (StageLevel& level : stage.levels)
      if (level.index >= next && PassesMode(level.mode, mode)) {
        result = &level;
        break;
      }
    if (result) break;
  }
  if (!result) result = FirstLevel();
  engine::logInfo("Get Next Level: " + current->id + " --> " + IdOrNull(result));
  return result;
}

StageLevel* StageDatas::GetPrevLevel(const StageLevel* current, LevelMode mode) {
  if (!current) return nullptr;
  Stage* home = nullptr;
  for (Stage& stage : list)
    for (const StageLevel& level : stage.levels)
      if (level.index == current->index && PassesMode(level.mode, mode)) home = &stage;
  StageLevel* result = nullptr;
  if (home)
    for (StageLevel& level : home->levels)
      if (level.index < current->index && PassesMode(level.mode, mode)) result = &level;
  engine::logInfo("Get Prev Level: " + current->id + " --> " + IdOrNull(result));
  return result;
}

StageLevel* StageDatas::GetLevelById(const std::string& id, LevelMode mode) {
  StageLevel* result = nullptr;
  for (Stage& stage : list) {
    bool holds = false;
    for (const StageLevel& level : stage.levels) holds |= level.id == id && PassesMode(level.mode, mode);
    if (!holds) continue;
    for (StageLevel& level : stage.levels)
      if (level.id == id) {
        result = &level;
        break;
      }
    break;
  }
  if (!result) result = FirstLevel();
  engine::logInfo("Get Level By Id: " + IdOrNull(current()) + " --> " + IdOrNull(result));
  return result;
}

std::vector<StageData> StageDatas::saveDataList() {
  std::vector<StageData> records;
  records.reserve(list.size());
  for (Stage& stage : list) {
    StageData& record = records.emplace_back();
    record.id = stage.id;
    CopyItemState(stage, record);
    record.saveLevels.reserve(stage.levels.size());
    for (StageLevel& level : stage.levels) {
      StageLevelData& saved = record.saveLevels.emplace_back();
      saved.id = level.id;
      CopyLevelState(level, saved);
      // The ticks go into the record as they are: the record's own trial write would store them again
      // under the same id.
      saved._timeTrial = level.timeTrial().Ticks();
    }
  }
  return records;
}

void StageDatas::UpdateFromSaveData(const std::vector<StageData>* stages) {
  if (!stages) return;
  // The first stage of each id, and within a stage the first level of each id, as the records find them.
  std::unordered_map<std::string_view, Stage*> stageById;
  for (Stage& stage : list) stageById.emplace(stage.id, &stage);
  current(nullptr);
  for (const StageData& record : *stages) {
    auto found = stageById.find(record.id);
    if (found == stageById.end()) continue;
    Stage& stage = *found->second;
    CopyItemState(record, stage);
    stage.currentLevel(nullptr);
    std::unordered_map<std::string_view, StageLevel*> levelById;
    for (StageLevel& level : stage.levels) levelById.emplace(level.id, &level);
    for (const StageLevelData& saved : record.saveLevels) {
      auto at = levelById.find(saved.id);
      if (at == levelById.end()) continue;
      StageLevel& level = *at->second;
      CopyLevelState(saved, level);
      if (saved._timeTrial >= 0 && saved._timeTrial <= DateTime::kMaxTicks) {
        level.timeTrial(DateTime(saved._timeTrial));
      } else {
        engine::logWarning("StageDatas: the saved trial end of level \"" + saved.id + "\" is no tick count");
      }
    }
  }
  for (Stage& stage : list)
    for (StageLevel& level : stage.levels) level.SaveDataToStage();
}

}  // namespace gunsim
