// StageDatas: the stage catalogue, a settings asset that lists stages (each with its levels, each with
// its steps). It numbers, names, resets and unlocks them, keeps a current stage and level, moves between
// levels by kind, and exports its progress as plain records and restores it from them (the game keeps
// the records; see stage_progress.h).
//
// Numbering: a stage's index is its position; a level's index runs across the whole catalogue (the
// levels of the first stage from 0, each later stage going on from there), while its position is its
// place in its own stage. Load numbers the catalogue, and the moves rely on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/items/item_datas.h"
#include "framework/records/record_fields.h"
#include "stages/level_mode.h"
#include "stages/stage.h"

namespace gunsim {

class StageDatas : public ItemDatas<Stage> {
 public:
  using ItemDatas<Stage>::UpdateFromSaveData;
  // The maximum length of the ids made from names.
  static constexpr int kIdLength = 40;

  std::vector<std::string> thumbSprites;  // image names; nothing here reads them

  // The catalogue asset `name`, numbered; none when it is missing or does not fit its records.
  static std::optional<StageDatas> Load(const std::string& name);

  // The current level of the current stage (both found and marked as their reads do); none without one.
  StageLevel* currentLevel();
  // Makes value the current level and the stage that holds it the current stage, marked owned; the level
  // is marked owned after its stage's write. The current level again, none, or a level that no stage of
  // the catalogue holds change nothing.
  void currentLevel(StageLevel* value);
  // The catalogue's stage at the position stage->index unlocks its level at position levelIndex.
  void UnlockLevel(const Stage* stage, int levelIndex);
  int totalLevel() const;
  void UpdateIndex() override;
  // Every stage unlocked and owned, every level unlocked with rank 3.
  void UnlockAll();
  // Stages named "STAGE <index + 1>" with ids made from the names; levels get ids from their own names
  // and the descriptions "LEVEL 001", "LEVEL 002", ... by position in their stage.
  void UpdateIdByName() override;
  // Stages named as by UpdateIdByName; levels named "TRACK <stage index + 1>-<position + 1>", with ids.
  void UpdateNameByIndex();
  // Numbers everything again; stages are cleared (count 0, locked, not owned, not selected, not paid)
  // and every level cleared and locked but the first of each stage. Ranks, stars, level selections and
  // the remembered current stage and levels stay.
  void ResetData() override;

  // The level after current (the index after it, wrapping to 0): in the first stage holding a level of
  // the mode at or after that index, the first such level; else the catalogue's first level. Logs
  // "Get Next Level: <current id> --> <result id>". None without a current level.
  StageLevel* GetNextLevel(const StageLevel* current, LevelMode mode);
  // The last level of the mode before current in current's stage, or none (never in an earlier stage).
  // Logs "Get Prev Level: <current id> --> <result id or NULL>".
  StageLevel* GetPrevLevel(const StageLevel* current, LevelMode mode);
  // The first level with that id in the first stage holding one of the mode; else the catalogue's first
  // level. Reads the current stage for its log line "Get Level By Id: <stage id> --> <result id>".
  StageLevel* GetLevelById(const std::string& id, LevelMode mode);
  // The export: one record per stage, in order, with a record per level; a copy of the live state,
  // which it leaves as it is.
  std::vector<StageData> saveDataList();
  // The restore: each record's state goes into the first stage (and, within it, the first level) with
  // its id; records without one are skipped. Levels take their unlock, rank, stars, trial end and
  // counters as saved, and every level's steps take their stars from its star array. The current stage
  // and the restored stages' current levels are unselected and forgotten first, so the saved selection
  // decides. Without a list nothing happens.
  void UpdateFromSaveData(const std::vector<StageData>* stages);

  // The first level over all stages (the first stage's first, unless that stage has none); none without
  // levels.
  StageLevel* FirstLevel();
};
GUNSIM_DERIVED_RECORD_FIELDS(StageDatas, ItemDatas<Stage>, thumbSprites)
GUNSIM_RECORD_JSON(StageDatas)

}  // namespace gunsim
