// LevelData: levelling progress against a threshold that grows with the level.
#pragma once

#include <cstdint>

#include "framework/records/record_fields.h"

namespace gunsim {

class LevelData {
 public:
  float _process = 0;  // progress collected towards the next level
  int32_t _level = 1;  // unclamped; `level` reads it clamped to levelMax
  int32_t levelMax = 10;
  int32_t processBase = 1000;  // threshold part common to all levels
  int32_t processStep = 0;     // threshold growth per level
  float processScale = 1.0f;   // factor on the growth

  float process() const { return _process; }
  void process(float value) {
    if (value != _process) _process = value;
  }
  int32_t level() const { return _level < levelMax ? _level : levelMax; }
  void level(int32_t value) { _level = value; }
  // floor(level × processStep × processScale) + processBase: 1000 at every level with the defaults.
  float processComplete() const;
  float currentProcessPercent() const { return process() / processComplete(); }
  // The progress reaches the threshold (a ratio of at least 1; a threshold of 0 with no progress is not).
  bool isLevelUp() const { return currentProcessPercent() >= 1; }
  // Whether level exceeds levelMax, which level never does: false in every state.
  bool isLevelMax() const { return level() > levelMax; }
  // When isLevelUp holds: the threshold is taken off the progress and the level rises by one (past
  // levelMax `_level` grows to levelMax + 1 while `level` keeps reading levelMax). One level per call.
  void LevelUp();

  bool operator==(const LevelData&) const = default;
};
GUNSIM_RECORD(LevelData, _process, _level, levelMax, processBase, processStep, processScale)

}  // namespace gunsim
