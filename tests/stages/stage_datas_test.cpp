// The stage catalogue's records, numbering, naming, reset, unlocking and current level.
#include <gtest/gtest.h>

#include "tests/stages/stages_fixture.h"

namespace gunsim {
namespace {

// Level indexes run on from stage to stage: with three levels in the first stage, the third level
// of the second has index 3 + 2 = 5.
TEST_F(StagesTest, TheShippedCatalogueLoadsNumbered) {
  StageDatas catalogue = Shipped();
  ASSERT_EQ(catalogue.list.size(), 2u);
  EXPECT_EQ(catalogue.totalLevel(), 6);
  EXPECT_EQ(catalogue.list[1].index, 1);
  EXPECT_EQ(catalogue.list[1].levels[2].index, 5);
  EXPECT_EQ(catalogue.list[0].levels[0].stages.size(), 3u);
  EXPECT_EQ(catalogue.list[0].levels[1].id, "kitchen_shelves");
  // The ids in the asset are the ones the catalogue's own naming gives.
  StageDatas renamed = catalogue;
  // Works on a copy, so the loaded ids and descriptions remain for comparison.
  renamed.UpdateIdByName();
  for (size_t s = 0; s < 2; ++s)
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(renamed.list[s].levels[k].id, catalogue.list[s].levels[k].id);
      EXPECT_EQ(renamed.list[s].levels[k].description, catalogue.list[s].levels[k].description);
    }
  EXPECT_EQ(renamed.list[1].id, catalogue.list[1].id);

  // A level with the mode Cooking makes the whole load come back false instead of giving a partial
  // catalogue. A path with no asset gives the same result.
  app().assets().registerJson("test/bad", {{"list", {{{"levels", {{{"mode", "Cooking"}}}}}}}});
  EXPECT_FALSE(StageDatas::Load("test/bad"));
  EXPECT_FALSE(StageDatas::Load("test/absent"));
}

TEST_F(StagesTest, LevelsAreNumberedAcrossTheCatalogueAndByPosition) {
  StageDatas catalogue = Built({{LevelMode::CleanTrash, LevelMode::CleanTrash, LevelMode::CleanTrash},
                                {LevelMode::CleanTrash, LevelMode::CleanTrash}});
  // Wipes the second stage's numbers so that UpdateIndex has to work them out again: 3 and 4,
  // following the first stage's 0 to 2.
  for (StageLevel& level : catalogue.list[1].levels) level.index = 0;
  catalogue.UpdateIndex();
  EXPECT_EQ(catalogue.list[0].index, 0);
  EXPECT_EQ(catalogue.list[1].index, 1);
  std::vector<int> indexes;
  for (Stage& stage : catalogue.list)
    for (StageLevel& level : stage.levels) indexes.push_back(level.index);
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(catalogue.totalLevel(), 5);
  EXPECT_EQ(StageDatas{}.totalLevel(), 0);
}

TEST_F(StagesTest, NamesAndIdsForATableOfNames) {
  // Ten levels in the first stage let the padded numbers reach two digits.
  StageDatas catalogue =
      Built({std::vector<LevelMode>(10, LevelMode::CleanTrash), {LevelMode::All, LevelMode::All}});
  // Spaces and hyphens become underscores and letters become lower case, but a capital inside a
  // word starts no new part. The Turkish dotted capital and dotless small i both become a plain i,
  // while ç is kept. A long id is cut to 37 characters plus three dots, 40 in all.
  const struct {
    const char* name;
    const char* id;
  } names[] = {
      {"Level One-Two", "level_one_two"},
      {"StageOne", "stageone"},
      {"", ""},
      {"ÇAY Bahçesi", "çay_bahçesi"},
      {"İstanbul ılık", "istanbul_ilik"},
      {"A name that is longer than forty characters in all", "a_name_that_is_longer_than_forty_char..."},
  };
  for (size_t i = 0; i < std::size(names); ++i) catalogue.list[0].levels[i].name = names[i].name;
  catalogue.list[1].index = 4;  // the stored index names the stage, not its position
  catalogue.UpdateIdByName();
  for (size_t i = 0; i < std::size(names); ++i)
    EXPECT_EQ(catalogue.list[0].levels[i].id, names[i].id) << names[i].name;
  // The number shown is the stored index plus one: index 0 gives STAGE 1, and the index 4 set
  // above gives STAGE 5.
  EXPECT_EQ(catalogue.list[0].name, "STAGE 1");
  EXPECT_EQ(catalogue.list[0].id, "stage_1");
  EXPECT_EQ(catalogue.list[1].name, "STAGE 5");
  EXPECT_EQ(catalogue.list[1].id, "stage_5");
  // Descriptions count positions within the stage from one, padded to three digits, so position 9
  // gives 010 and the second stage starts again at 001.
  EXPECT_EQ(catalogue.list[0].levels[0].description, "LEVEL 001");
  EXPECT_EQ(catalogue.list[0].levels[2].description, "LEVEL 003");
  EXPECT_EQ(catalogue.list[0].levels[9].description, "LEVEL 010");
  EXPECT_EQ(catalogue.list[1].levels[0].description, "LEVEL 001");

  // Must come before the renaming: it puts the second stage's index back from 4 to 1, and the
  // names are built from that index. UpdateNameByIndex renews the ids too, so TRACK 2-2 becomes
  // track_2_2.
  catalogue.UpdateIndex();
  catalogue.UpdateNameByIndex();
  EXPECT_EQ(catalogue.list[1].name, "STAGE 2");
  EXPECT_EQ(catalogue.list[1].id, "stage_2");
  EXPECT_EQ(catalogue.list[1].levels[0].name, "TRACK 2-1");
  EXPECT_EQ(catalogue.list[1].levels[1].id, "track_2_2");
  EXPECT_EQ(catalogue.list[0].levels[9].id, "track_1_10");
}

TEST_F(StagesTest, ResetLocksAllButEachStagesFirstLevelAndUnlockAllOpensEverything) {
  StageDatas catalogue = Shipped();
  // Gives ResetData something to undo, and sets every rank to 3 so the later check can tell that
  // ranks survive.
  catalogue.UnlockAll();
  for (Stage& stage : catalogue.list) {
    EXPECT_TRUE(stage.isUnlocked && stage.isOwner);
    for (StageLevel& level : stage.levels) {
      EXPECT_TRUE(level.isUnlocked);
      EXPECT_EQ(level.currentRank(), 3);
    }
  }
  // A mix of values that the reset clears (stage selection and count) and values that it leaves
  // alone (level stars and level selection).
  catalogue.list[1].isSelected = true;
  catalogue.list[1].count = 4;
  catalogue.list[0].levels[1].stageStars = {1, 2, 3};
  catalogue.list[0].levels[1].isSelected = true;
  catalogue.ResetData();
  for (Stage& stage : catalogue.list) {
    EXPECT_FALSE(stage.isUnlocked || stage.isOwner || stage.isSelected);
    EXPECT_EQ(stage.count, 0);
    for (size_t k = 0; k < stage.levels.size(); ++k) {
      // The first level of each stage is open even though the stage itself is locked.
      EXPECT_EQ(stage.levels[k].isUnlocked, k == 0);
      EXPECT_FALSE(stage.levels[k].isOwner);
      EXPECT_EQ(stage.levels[k].currentRank(), 3);  // ranks, stars and level selections stay
    }
  }
  EXPECT_EQ(catalogue.list[0].levels[1].stageStars, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(catalogue.list[0].levels[1].isSelected);
}

TEST_F(StagesTest, UnlockingByPositionAndTheNextLevel) {
  StageDatas catalogue = Shipped();
  // Points into the catalogue's own list, so calls made through the catalogue show up here.
  Stage& second = catalogue.list[1];
  second.currentLevel(&second.levels[0]);
  second.UnlockNext();
  EXPECT_TRUE(second.levels[1].isUnlocked);
  EXPECT_FALSE(second.levels[2].isUnlocked);
  // A locked level can be made current, and that does not unlock it.
  second.currentLevel(&second.levels[2]);
  second.UnlockNext();  // after the last level: nothing
  EXPECT_FALSE(second.levels[2].isUnlocked);

  // Position 2 is the stage's last level, whose catalogue-wide index is 5; passing that index
  // would miss it.
  catalogue.UnlockLevel(&catalogue.list[1], 2);  // a position within the stage
  EXPECT_TRUE(second.levels[2].isUnlocked);
  // With three levels the valid positions are 0 to 2, so 3 and -1 fall just outside on either side
  // and are ignored. A stage that is not in the catalogue and a null stage are ignored as well.
  second.Unlock(3);
  second.Unlock(-1);
  Stage stranger;
  stranger.index = 7;
  catalogue.UnlockLevel(&stranger, 0);
  catalogue.UnlockLevel(nullptr, 0);
  EXPECT_FALSE(catalogue.list[0].levels[1].isUnlocked);
}

TEST_F(StagesTest, AStagesCurrentLevelFallsBackToSelectedLevels) {
  StageDatas catalogue = Built({std::vector<LevelMode>(4, LevelMode::CleanTrash), {}});
  Stage& stage = catalogue.list[0];
  // Reading the current level is not free of effects: it falls back to the first level and marks
  // it selected.
  EXPECT_EQ(stage.currentLevel(), &stage.levels[0]);
  EXPECT_TRUE(stage.levels[0].isSelected);

  Stage fresh = catalogue.list[0];  // a copy remembers no level
  // The copy carries over the selection made by the read above, which would otherwise win over
  // levels 1 and 3.
  fresh.levels[0].isSelected = false;
  fresh.levels[1].isSelected = fresh.levels[3].isSelected = true;
  EXPECT_EQ(fresh.currentLevel(), &fresh.levels[1]);
  fresh.levels[1].id.clear();  // without an id the remembered level gives way: the first selected has none
  EXPECT_EQ(fresh.currentLevel(), &fresh.levels[3]);
  // A stage with no levels has no current level, so callers must expect null.
  EXPECT_EQ(catalogue.list[1].currentLevel(), nullptr);

  // A write unselects the held level, selects the new one and logs, also for the same level again.
  stage.currentLevel(&stage.levels[2]);
  stage.currentLevel(&stage.levels[2]);
  EXPECT_EQ(log().count("StageLevelData Changed: stage_1 - l2"), 2);
  EXPECT_FALSE(stage.levels[0].isSelected);
  // The clone has the same id as a level of the stage but is another object, so an equal id is not
  // enough to be accepted.
  StageLevel outsider = stage.levels[1].Clone();
  stage.currentLevel(&outsider);  // not one of the stage's levels: refused
  EXPECT_EQ(stage.currentLevel(), &stage.levels[2]);
  // Null is accepted here and clears the selection, unlike at the catalogue, where null changes
  // nothing.
  stage.currentLevel(nullptr);
  EXPECT_FALSE(stage.levels[2].isSelected);
}

TEST_F(StagesTest, TheCatalogueCurrentLevelMovesStageAndLevelTogether) {
  StageDatas catalogue = Shipped();
  // This first read selects and owns the first stage. It comes before the subscription and the log
  // is cleared after it, so only the move below is recorded.
  StageLevel* first = catalogue.currentLevel();
  ASSERT_EQ(first, &catalogue.list[0].levels[0]);
  EXPECT_TRUE(catalogue.list[0].isOwner && catalogue.list[0].isSelected);

  std::vector<std::string> announced;
  ItemDatas<Stage>::OnChanged().subscribe([&](Stage* stage) { announced.push_back(stage->id); });
  log().clear();
  // One write moves both: it makes the level's stage current, drops the old stage's selection, and
  // marks the new stage and level as selected and owned.
  catalogue.currentLevel(&catalogue.list[1].levels[1]);
  EXPECT_EQ(catalogue.current(), &catalogue.list[1]);
  EXPECT_TRUE(catalogue.list[1].isSelected && catalogue.list[1].isOwner);
  EXPECT_FALSE(catalogue.list[0].isSelected);
  EXPECT_TRUE(catalogue.list[1].levels[1].isSelected && catalogue.list[1].levels[1].isOwner);
  EXPECT_EQ(announced, std::vector<std::string>{"stage_2"});
  const std::vector<std::string> lines = {"Stage Current OnChanged stage_2",
                                          "StageLevelData Changed: stage_2 - garden_shed"};
  // The count is asserted before the lines are indexed. The stage's line comes before the level's.
  ASSERT_EQ(log().lines().size(), 2u);
  EXPECT_EQ(log().lines()[0].text, lines[0]);
  EXPECT_EQ(log().lines()[1].text, lines[1]);

  // The current level again, none, and a level of no stage change nothing.
  catalogue.currentLevel(&catalogue.list[1].levels[1]);
  catalogue.currentLevel(nullptr);
  // A clone belongs to no stage in the list, so the write finds no stage to move to.
  StageLevel copy = catalogue.list[0].levels[2].Clone();
  catalogue.currentLevel(&copy);
  EXPECT_EQ(catalogue.currentLevel(), &catalogue.list[1].levels[1]);
  EXPECT_EQ(announced.size(), 1u);
  EXPECT_EQ(StageDatas{}.currentLevel(), nullptr);
}

TEST_F(StagesTest, StepsStarsAndTheCopyOfALevel) {
  StageDatas catalogue = Built({{LevelMode::SortingItem}}, 3);
  StageLevel& level = catalogue.list[0].levels[0];
  // From step 1 of three, the first call moves to step 2. The second finds no further step: it
  // returns false, nulls the pointer and leaves currentStage at 2.
  level.currentStage = 1;
  DecoStage* step = nullptr;
  EXPECT_TRUE(level.GetNextStage(step));
  EXPECT_EQ(step, &level.stages[2]);
  EXPECT_FALSE(level.GetNextStage(step));
  EXPECT_EQ(step, nullptr);
  EXPECT_EQ(level.currentStage, 2);
  StageLevel empty;
  EXPECT_FALSE(empty.GetNextStage(step));
  EXPECT_EQ(empty.currentStage, -1);
  EXPECT_EQ(empty.GetCurrentStage(), nullptr);  // -1 is no step

  level.stages[0].currentStars = 1;
  level.stages[1].currentStars = 2;
  // Copies each step's stars into the saved array, here 1, 2 and 0, which sum to 3. The most
  // possible is three steps of three stars, 9.
  level.UpdateSaveData();
  EXPECT_EQ(level.stageStars, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(level.GetCurrentStars(), 3);
  EXPECT_EQ(level.currentRank(), 3);
  EXPECT_EQ(level.MaxStars(), 9);
  level.stageStars = {3};  // shorter than the steps: the others keep their stars
  // The opposite direction, from the saved array to the steps. One entry overwrites step 0 with 3,
  // and step 1 keeps its 2.
  level.SaveDataToStage();
  EXPECT_EQ(level.stages[0].currentStars, 3);
  EXPECT_EQ(level.stages[1].currentStars, 2);

  // One step more than the star array has entries. InitData starts at startStage and resets step
  // 4, while step 5 keeps its stars and its progress.
  StageLevel six;
  six.stages.resize(6);
  for (DecoStage& s : six.stages) s.currentStars = 2, s.process(0.5f);
  six.startStage = 2;
  six.InitData();
  EXPECT_EQ(six.currentStage, 2);
  EXPECT_EQ(six.stages[4].currentStars, 0);
  EXPECT_EQ(six.stages[5].currentStars, 2);  // past the five-entry star array
  EXPECT_EQ(six.stages[5].process(), 0.5f);

  // Fills in progress on the original, so that the checks below prove Clone leaves it behind.
  level.isUnlocked = level.isOwner = true;
  level.bestRecord = 9;
  level.saveId = "s";
  level.count = 4;
  // Clone keeps what identifies the level (id, name, mode, index) along with its rank and steps,
  // and starts the progress afresh. The saved stars come back as five zeros, whatever the number
  // of steps, and count starts at -1, not 0.
  const StageLevel copy = level.Clone();
  EXPECT_EQ(copy.id, level.id);
  EXPECT_EQ(copy.name, level.name);
  EXPECT_EQ(copy.mode, LevelMode::SortingItem);
  EXPECT_EQ(copy.index, level.index);
  EXPECT_EQ(copy.currentRank(), 3);
  ASSERT_EQ(copy.stages.size(), 3u);
  EXPECT_EQ(copy.stages[0].currentStars, 0);
  EXPECT_EQ(copy.stageStars, std::vector<int32_t>(5, 0));
  EXPECT_FALSE(copy.isUnlocked || copy.isOwner);
  EXPECT_EQ(copy.count, -1);
  EXPECT_EQ(copy.bestRecord, 0);
  EXPECT_TRUE(copy.saveId.empty());
}

}  // namespace
}  // namespace gunsim
