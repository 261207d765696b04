// Moves between the catalogue's levels: next and previous at the ends of stages and of the catalogue,
// by mode, and by id.
#include <gtest/gtest.h>

#include "tests/stages/stages_fixture.h"

namespace gunsim {
namespace {

using M = LevelMode;

TEST_F(StagesTest, NextAndPreviousLevelsInTwoStagesOfThree) {
  StageDatas catalogue = Shipped();
  const auto next = [&](int i, M mode) { return catalogue.GetNextLevel(&Level(catalogue, i), mode); };
  const auto prev = [&](int i, M mode) { return catalogue.GetPrevLevel(&Level(catalogue, i), mode); };
  const struct {
    int from;
    M mode;
    int next;  // -1: none
    int prev;
  } moves[] = {
      {0, M::All, 1, -1},      {2, M::All, 3, 1},        {3, M::All, 4, -1},  // never into an earlier stage
      {4, M::All, 5, 3},       {5, M::All, 0, 4},        {1, M::SortingItem, 0, -1},
      {4, M::EditRoom, 0, -1}, {4, M::CleanTrash, 5, 3},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE("from " + std::to_string(move.from) + " mode " + std::string(engine::enumName(move.mode)));
    StageLevel* n = next(move.from, move.mode);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->index, move.next);
    StageLevel* p = prev(move.from, move.mode);
    EXPECT_EQ(p ? p->index : -1, move.prev);
  }
  EXPECT_TRUE(log().contains("Get Next Level: kitchen_table --> garden_path"));
  EXPECT_TRUE(log().contains("Get Prev Level: garden_path --> NULL"));
  EXPECT_TRUE(log().contains("Get Prev Level: garden_shed --> garden_path"));
  EXPECT_EQ(catalogue.GetNextLevel(nullptr, M::All), nullptr);
  EXPECT_EQ(catalogue.GetPrevLevel(nullptr, M::All), nullptr);
}

TEST_F(StagesTest, MovesByModeStayOnLevelsOfThatMode) {
  StageDatas catalogue =
      Built({{M::CleanTrash, M::SortingItem, M::CleanTrash}, {M::SortingItem, M::EditRoom}});
  const auto next = [&](int i, M mode) { return catalogue.GetNextLevel(&Level(catalogue, i), mode)->index; };
  EXPECT_EQ(next(0, M::CleanTrash), 2);   // past the SortingItem level in between
  EXPECT_EQ(next(1, M::SortingItem), 3);  // into the next stage
  EXPECT_EQ(next(3, M::SortingItem), 0);  // none after it: the catalogue's first level
  EXPECT_EQ(next(2, M::CleanTrash), 0);   // wrapping
  EXPECT_EQ(next(0, M::All), 1);
  StageLevel* prev = catalogue.GetPrevLevel(&Level(catalogue, 2), M::CleanTrash);
  ASSERT_TRUE(prev);
  EXPECT_EQ(prev->index, 0);  // over the SortingItem level
  EXPECT_EQ(catalogue.GetPrevLevel(&Level(catalogue, 2), M::SortingItem),
            nullptr);  // level 2 is no SortingItem

  // A first stage without levels: the catalogue's first level is the first that exists.
  StageDatas late = Built({{}, {M::CleanTrash, M::CleanTrash}});
  EXPECT_EQ(late.GetNextLevel(&Level(late, 1), M::EditRoom), &late.list[1].levels[0]);
  EXPECT_EQ(late.GetLevelById("nothing", M::All), &late.list[1].levels[0]);
  StageDatas none;
  StageLevel loose;
  EXPECT_EQ(none.GetNextLevel(&loose, M::All), nullptr);
  EXPECT_EQ(none.GetLevelById("l0", M::All), nullptr);
  EXPECT_TRUE(log().contains("Get Level By Id: NULL --> NULL"));
}

TEST_F(StagesTest, LevelsById) {
  StageDatas catalogue = Shipped();
  EXPECT_EQ(catalogue.GetLevelById("garden_pond", M::All), &catalogue.list[1].levels[2]);
  EXPECT_EQ(catalogue.GetLevelById("garden_pond", M::CleanTrash), &catalogue.list[1].levels[2]);
  EXPECT_EQ(catalogue.GetLevelById("garden_pond", M::EditRoom), &catalogue.list[0].levels[0]);
  EXPECT_EQ(catalogue.GetLevelById("Garden_Pond", M::All), &catalogue.list[0].levels[0]);  // exact ids
  // The log names the current stage, which the read marks owned and selected.
  EXPECT_TRUE(log().contains("Get Level By Id: stage_1 --> garden_pond"));
  EXPECT_TRUE(catalogue.list[0].isOwner && catalogue.list[0].isSelected);
}

}  // namespace
}  // namespace gunsim
