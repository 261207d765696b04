// Stage catalogue tests: the shipped catalogue asset, loaded as the game loads its catalogues, and small
// catalogues built level by level.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "stages/stage_datas.h"
#include "tests/support/app_fixture.h"

namespace gunsim {

class StagesTest : public testing_support::AppFixture {
 protected:
  static constexpr const char* kAsset = "data/StageDatas";

  // The shipped catalogue: two stages of three CleanTrash levels with three steps each, numbered 0 to 5.
  StageDatas Shipped() {
    std::optional<StageDatas> catalogue = StageDatas::Load(kAsset);
    EXPECT_TRUE(catalogue.has_value());
    return catalogue ? std::move(*catalogue) : StageDatas{};
  }
  // One stage per list of modes, levels named "L<index>" with ids "l<index>", numbered.
  static StageDatas Built(std::initializer_list<std::vector<LevelMode>> stages, int steps = 3) {
    StageDatas catalogue;
    int number = 0;
    for (const auto& modes : stages) {
      Stage& stage = catalogue.list.emplace_back();
      stage.id = "stage_" + std::to_string(catalogue.list.size());
      for (LevelMode mode : modes) {
        StageLevel& level = stage.levels.emplace_back();
        level.name = "L" + std::to_string(number);
        level.id = "l" + std::to_string(number++);
        level.mode = mode;
        level.stages.resize(size_t(steps));
      }
    }
    catalogue.UpdateIndex();
    return catalogue;
  }
  // The level with catalogue-wide index i.
  static StageLevel& Level(StageDatas& catalogue, int i) {
    for (Stage& stage : catalogue.list)
      for (StageLevel& level : stage.levels)
        if (level.index == i) return level;
    throw std::out_of_range("no level " + std::to_string(i));
  }
};

}  // namespace gunsim
