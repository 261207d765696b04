// StageLevel: one level of a stage: its kind, its steps in order, the step a play starts at and the
// current step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/record_fields.h"
#include "stages/deco_stage.h"
#include "stages/level_mode.h"
#include "stages/stage_level_data.h"

namespace gunsim {

class StageLevel : public StageLevelData {
 public:
  LevelMode mode = LevelMode::CleanTrash;
  std::vector<DecoStage> stages;  // the steps in order
  int32_t startStage = 0;         // the step a play starts at
  int32_t currentStage = 0;       // the current step, a position in stages
  std::string saveId;             // fixed in the editor; nothing here reads it

  // The step at currentStage; none outside the steps (also for a negative currentStage).
  DecoStage* GetCurrentStage();
  // A new play: currentStage becomes startStage, and the steps that have an entry in stageStars lose
  // their stars and progress (steps past the star array keep theirs).
  void InitData();
  // Moves to the next step: true with the step, or false at the end, where currentStage stays on the
  // last step (-1 on a level without steps).
  bool GetNextStage(DecoStage*& stage);
  // stageStars becomes the steps' stars, and the rank their total.
  void UpdateSaveData();
  // The steps take their stars back from stageStars (steps past the array keep theirs).
  void SaveDataToStage();
  int32_t GetCurrentStars() const;
  int32_t MaxStars() const { return int32_t(stages.size()) * 3; }
  // A fresh level of the same set-up: the ItemData and StageLevelData defaults, given this level's
  // name, mode, price, description, selection, current step, rank, currency and unlock kinds, unlock
  // price, ids, index and start step, and a clone of each step.
  StageLevel Clone() const;

  bool operator==(const StageLevel&) const = default;
};
GUNSIM_DERIVED_RECORD_FIELDS(StageLevel, StageLevelData, mode, stages, startStage, currentStage, saveId)
GUNSIM_RECORD_JSON(StageLevel)

}  // namespace gunsim
