// Steps, stars and the copy of a stage level.
#include "stages/stage_level.h"

#include <algorithm>
#include <numeric>

namespace gunsim {

DecoStage* StageLevel::GetCurrentStage() {
  if (currentStage < 0 || size_t(currentStage) >= stages.size()) return nullptr;
  return &stages[size_t(currentStage)];
}

void StageLevel::InitData() {
  currentStage = startStage;
  const size_t cleared = std::min(stages.size(), stageStars.size());
  for (size_t i = 0; i < cleared; ++i) {
    stages[i].currentStars = 0;
    stages[i].process(0);
  }
}

bool StageLevel::GetNextStage(DecoStage*& stage) {
  stage = nullptr;
  ++currentStage;
  if (currentStage >= 0 && size_t(currentStage) < stages.size()) {
    stage = &stages[size_t(currentStage)];
    return true;
  }
  currentStage = int32_t(stages.size()) - 1;
  return false;
}

void StageLevel::UpdateSaveData() {
  stageStars.clear();
  for (const DecoStage& step : stages) stageStars.push_back(step.currentStars);
  currentRank(GetCurrentStars());
}

void StageLevel::SaveDataToStage() {
  // A star array shorter than the steps (a level that gained a step since its save) gives back what it
  // holds; the steps after it are left as they are.
  const size_t given = std::min(stages.size(), stageStars.size());
  for (size_t i = 0; i < given; ++i) stages[i].currentStars = stageStars[i];
}

int32_t StageLevel::GetCurrentStars() const {
  return std::accumulate(stageStars.begin(), stageStars.end(), 0);
}

StageLevel StageLevel::Clone() const {
  StageLevel copy;
  copy.name = name;
  copy.mode = mode;
  copy.price = price;
  copy.description = description;
  copy.isSelected = isSelected;
  copy.currentStage = currentStage;
  copy.currentRank(currentRank());
  copy.currencyType = currencyType;
  copy.unlock = unlock;
  copy.unlockPrice = unlockPrice;
  copy.id = id;
  copy.idThumb = idThumb;
  copy.index = index;
  copy.startStage = startStage;
  for (const DecoStage& step : stages) copy.stages.push_back(step.Clone());
  return copy;
}

}  // namespace gunsim
