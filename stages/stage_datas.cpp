// The stage catalogue: numbering, naming, resetting, unlocking and the current level.
#include "stages/stage_datas.h"

#include <cstdio>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "framework/extensions/string_extend.h"

namespace gunsim {

// Numbers, names, resets and unlocks the stages, and finds the current level through the current
// stage. Load numbers the catalogue before handing it out, because UnlockLevel looks stages up by
// index and the naming methods build "STAGE n" from it. After stages are added or reordered,
// UpdateIndex has to run before either is used.
std::optional<StageDatas> StageDatas::Load(const std::string& name) {
  auto* app = engine::Application::current();
  if (!app) return std::nullopt;
  std::optional<StageDatas> catalogue = app->assets().loadSettings<StageDatas>(name);
  if (catalogue) catalogue->UpdateIndex();
  return catalogue;
}

StageLevel* StageDatas::currentLevel() {
  Stage* stage = current();
  return stage ? stage->currentLevel() : nullptr;
}

void StageDatas::currentLevel(StageLevel* value) {
  // The comparison is not a plain read: currentLevel() remembers the level it finds and marks it
  // selected, even when this call then returns early.
  if (!value || value == currentLevel()) return;
  // The stage that holds the level itself: a search by index would take a stale or copied level into
  // a stage it is not part of.
  Stage* holder = nullptr;
  for (Stage& stage : list)
    if (stage.PositionOf(value) >= 0) {
      holder = &stage;
      break;
    }
  if (!holder) {
    engine::logWarning("StageDatas currentLevel: the level \"" + value->id + "\" is in no stage");
    return;
  }
  current(holder);
  holder->isOwner = true;
  holder->currentLevel(value);
  value->isOwner = true;
}

void StageDatas::UnlockLevel(const Stage* stage, int levelIndex) {
  // Only the index of the passed stage is used, so the stage changed is the one in this list, even
  // if the argument is a copy.
  if (!stage || stage->index < 0 || size_t(stage->index) >= list.size()) return;
  list[size_t(stage->index)].Unlock(levelIndex);
}

int StageDatas::totalLevel() const {
  int total = 0;
  for (const Stage& stage : list) total += int(stage.levels.size());
  return total;
}

void StageDatas::UpdateIndex() {
  int32_t next = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].index = int32_t(i);
    // Stages with 3 and 2 levels get the level indexes 0, 1, 2 and 3, 4.
    for (StageLevel& level : list[i].levels) level.index = next++;
  }
}

void StageDatas::UnlockAll() {
  for (Stage& stage : list) {
    stage.isUnlocked = stage.isOwner = true;
    // Levels are unlocked and ranked here, but their isOwner stays as it was.
    for (StageLevel& level : stage.levels) {
      level.isUnlocked = true;
      level.currentRank(3);
    }
  }
}

namespace {
// "STAGE 1" for the stage with index 0 (the stored index, not the position), with its id.
void NameStage(Stage& stage) {
  stage.name = "STAGE " + std::to_string(stage.index + 1);
  stage.id = StringExtend::RegexToId(stage.name, StageDatas::kIdLength);
}
}  // namespace

void StageDatas::UpdateIdByName() {
  for (Stage& stage : list) {
    NameStage(stage);
    for (size_t k = 0; k < stage.levels.size(); ++k) {
      StageLevel& level = stage.levels[k];
      level.id = StringExtend::RegexToId(level.name, kIdLength);
      char number[16];
      // The width is a minimum: position 0 gives "001", position 999 gives "1000".
      std::snprintf(number, sizeof number, "%03d", int(k + 1));
      level.description = std::string("LEVEL ") + number;
    }
  }
}

void StageDatas::UpdateNameByIndex() {
  for (Stage& stage : list) {
    NameStage(stage);
    for (size_t k = 0; k < stage.levels.size(); ++k) {
      StageLevel& level = stage.levels[k];
      level.name = "TRACK " + std::to_string(stage.index + 1) + "-" + std::to_string(k + 1);
      // UpdateFromSaveData matches levels by id, so progress saved under a different id no longer
      // finds its level.
      level.id = StringExtend::RegexToId(level.name, kIdLength);
    }
  }
}

void StageDatas::ResetData() {
  UpdateIndex();
  ItemDatas<Stage>::ResetData();
  for (Stage& stage : list) {
    stage.count = 0;
    stage.isUnlocked = stage.isOwner = false;
    for (size_t k = 0; k < stage.levels.size(); ++k) {
      StageLevel& level = stage.levels[k];
      level.count = 0;
      level.isOwner = false;
      // The first level opens even though its stage is locked again above.
      level.isUnlocked = k == 0;
    }
  }
}

// GetNextLevel and GetLevelById fall back on this level whatever its mode, so a query for one mode
// can return another kind.
StageLevel* StageDatas::FirstLevel() {
  for (Stage& stage : list)
    if (!stage.levels.empty()) return &stage.levels.front();
  return nullptr;
}

}  // namespace gunsim
