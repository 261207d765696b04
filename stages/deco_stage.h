// DecoStage: one step of a stage level, with the stars it earned and its progress.
#pragma once

#include <cstdint>

#include "framework/records/record_fields.h"
#include "stages/level_mode.h"

namespace gunsim {

class DecoStage {
 public:
  LevelMode type = LevelMode::CleanTrash;
  int32_t currentStars = 0;  // run-time state, not stored with the asset
  float _process = 0;

  float process() const { return _process; }
  void process(float value) { _process = value; }
  // A new step of the same type, without stars or progress.
  DecoStage Clone() const {
    DecoStage step;
    step.type = type;
    return step;
  }

  bool operator==(const DecoStage&) const = default;
};
GUNSIM_RECORD(DecoStage, type, _process)

}  // namespace gunsim
