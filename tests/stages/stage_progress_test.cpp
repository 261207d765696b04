// The catalogue's progress: the export copies the live state and changes none of it, the restore gives
// it back (also after a restart, through the save library), and damaged or short saves keep what they
// can.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/clock.h"
#include "engine/storage/save_library.h"
#include "engine/storage/stored_preferences.h"
#include "stages/stage_progress.h"
#include "tests/stages/stages_fixture.h"
#include "tests/support/foreign_lock.h"
#include "tests/support/save_library_failures.h"

namespace gunsim {
namespace {

// Everything the export and restore carry of one level, to compare catalogues with.
struct LevelState {
  bool isUnlocked, isOwner, isSelected;
  int count, isOwnerPay, rank;
  CurrencyType isOwnerBy;
  float bestRecord;
  int totals;
  bool roomSaved;
  std::vector<int32_t> stars;
  std::vector<int32_t> stepStars;
  int64_t trial;
  bool operator==(const LevelState&) const = default;
};

class StageProgressTest : public StagesTest {
 protected:
  void configure(engine::AppConfig& config) override {
    clock_ = std::make_shared<engine::ManualMonotonicClock>();
    config.realClock = clock_;
  }
  bool LogMentions(const std::string& text) {
    for (const auto& line : log().lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  std::shared_ptr<engine::ManualMonotonicClock> clock_;

  static std::vector<LevelState> States(StageDatas& catalogue) {
    std::vector<LevelState> states;
    for (Stage& stage : catalogue.list)
      for (StageLevel& level : stage.levels) {
        std::vector<int32_t> steps;
        for (const DecoStage& step : level.stages) steps.push_back(step.currentStars);
        states.push_back(
            {level.isUnlocked, level.isOwner, level.isSelected, level.count, level.isOwnerPay,
             level.currentRank(), level.isOwnerBy, level.bestRecord,
             level.totalLose + 10 * level.totalWin + 100 * level.totalPlay + 1000 * level.totalComplete,
             level.roomSaved, level.stageStars, steps, level.timeTrial().Ticks()});
      }
    return states;
  }
  // A catalogue with progress in it, as a game leaves it after some play.
  StageDatas Played() {
    StageDatas catalogue = Shipped();
    catalogue.currentLevel(&catalogue.list[1].levels[1]);
    StageLevel& played = catalogue.list[0].levels[0];
    played.stages[0].currentStars = 1;
    played.stages[1].currentStars = 2;
    played.UpdateSaveData();  // the game records the level's stars when it ends
    played.bestRecord = 12.5f;
    played.totalWin = 2;
    played.totalPlay = 3;
    played.roomSaved = true;
    played.isOwnerBy = CurrencyType::Ad;
    played.isOwnerPay = 1;
    catalogue.list[0].levels[1].isUnlocked = true;
    catalogue.list[0].levels[2].isUnlocked = true;  // unlocked though the level before it has no stars
    catalogue.list[1].levels[0].currentRank(2);
    catalogue.list[1].levels[2].timeTrial(DateTime::Now().AddHours(2));
    catalogue.list[1].isOwnerBy = CurrencyType::Hard;
    return catalogue;
  }
};

TEST_F(StageProgressTest, TheExportIsACopyThatChangesNothingLive) {
  StageDatas catalogue = Played();
  catalogue.UnlockAll();  // ranks 3 without stars in the steps
  const std::vector<LevelState> before = States(catalogue);
  log().clear();
  const std::vector<StageData> records = catalogue.saveDataList();
  EXPECT_EQ(States(catalogue), before);
  EXPECT_TRUE(log().lines().empty());
  ASSERT_EQ(records.size(), 2u);
  ASSERT_EQ(records[0].saveLevels.size(), 3u);
  EXPECT_EQ(records[1].id, "stage_2");
  EXPECT_EQ(records[1].isOwnerBy, CurrencyType::Hard);
  const StageLevelData& saved = records[0].saveLevels[0];
  EXPECT_EQ(saved.id, "kitchen_floor");
  EXPECT_EQ(saved.currentRank(), 3);
  EXPECT_EQ(saved.stageStars, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(saved.isOwnerBy, CurrencyType::Ad);
  EXPECT_EQ(records[1].saveLevels[2]._timeTrial, catalogue.list[1].levels[2].timeTrial().Ticks());
  EXPECT_TRUE(saved.name.empty());  // the records carry state, not the set-up

  // The record's stars are its own: changing them changes no level.
  std::vector<StageData> copy = records;
  copy[0].saveLevels[0].stageStars[0] = 9;
  EXPECT_EQ(catalogue.list[0].levels[0].stageStars[0], 1);
}

TEST_F(StageProgressTest, RestoreAfterARestartGivesEqualProgress) {
  StageDatas catalogue = Played();
  const std::vector<LevelState> before = States(catalogue);
  StageProgress progress;
  EXPECT_FALSE(progress.Restore(catalogue));  // nothing saved yet
  EXPECT_EQ(States(catalogue), before);
  ASSERT_TRUE(progress.Save(catalogue));
  restartApp();

  StageDatas next = Shipped();
  EXPECT_NE(States(next), before);
  StageProgress later;
  ASSERT_TRUE(later.Restore(next));
  EXPECT_EQ(States(next), before);
  EXPECT_EQ(next.currentLevel(), &next.list[1].levels[1]);  // the saved choice, found by the fallbacks
  EXPECT_EQ(next.list[1].isOwnerBy, CurrencyType::Hard);
  EXPECT_TRUE(next.list[1].levels[2].isTrial());
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);
  // A second restore of the same progress changes nothing and stores no trial time again.
  EXPECT_TRUE(later.Restore(next));
  EXPECT_EQ(States(next), before);
  EXPECT_FALSE(app().service<engine::StoredPreferences>().hasKey("kitchen_floor"));  // no trial, no entry
}

TEST_F(StageProgressTest, RestoringIntoALiveCatalogueLeavesOneSelectionEach) {
  StageDatas catalogue = Played();
  const std::vector<StageData> records = catalogue.saveDataList();
  StageDatas other = Shipped();
  other.currentLevel(&other.list[0].levels[2]);  // another choice made before the restore
  other.UpdateFromSaveData(&records);
  // One current stage, and in each stage one current level.
  int stages = 0;
  for (Stage& stage : other.list) {
    stages += stage.isSelected;
    int levels = 0;
    for (StageLevel& level : stage.levels) levels += level.isSelected;
    EXPECT_EQ(levels, 1) << stage.id;
  }
  EXPECT_EQ(stages, 1);
  EXPECT_EQ(other.currentLevel(), &other.list[1].levels[1]);
}

TEST_F(StageProgressTest, ALevelChosenAfterARestoreIsTheOneTheNextRunFinds) {
  // One run plays a level of the second stage and then goes back to the first.
  StageDatas first = Shipped();
  first.currentLevel(&first.list[1].levels[0]);
  first.currentLevel(&first.list[0].levels[2]);
  const std::vector<StageData> firstRecords = first.saveDataList();

  // The next run restores that and picks another level of the second stage, whose restored level is
  // still selected but was never the current one of this run.
  StageDatas second = Shipped();
  second.UpdateFromSaveData(&firstRecords);
  second.currentLevel(&second.list[1].levels[1]);
  EXPECT_FALSE(second.list[1].levels[0].isSelected);
  const std::vector<StageData> secondRecords = second.saveDataList();

  StageDatas third = Shipped();
  third.UpdateFromSaveData(&secondRecords);
  EXPECT_EQ(third.currentLevel(), &third.list[1].levels[1]);
}

TEST_F(StageProgressTest, UnlocksAreRestoredAsSaved) {
  StageDatas catalogue = Shipped();
  catalogue.ResetData();
  std::vector<StageData> records = catalogue.saveDataList();
  for (const StageData& stage : records)
    for (const StageLevelData& level : stage.saveLevels) EXPECT_EQ(level.currentRank(), 0);

  StageDatas restored = Shipped();
  restored.UnlockAll();
  log().clear();
  restored.UpdateFromSaveData(&records);
  for (Stage& stage : restored.list)
    for (size_t k = 0; k < stage.levels.size(); ++k) EXPECT_EQ(stage.levels[k].isUnlocked, k == 0);

  // A level saved unlocked stays unlocked, whatever the rank of the level before it.
  records[0].saveLevels[2].isUnlocked = true;
  restored.UpdateFromSaveData(&records);
  EXPECT_TRUE(restored.list[0].levels[2].isUnlocked);
  EXPECT_EQ(restored.list[0].levels[1].currentRank(), 0);

  // Records of stages or levels the catalogue does not have are skipped; its others keep their state.
  records[0].id = "stage_9";
  records[1].saveLevels[0].id = "gone";
  restored.list[0].levels[1].count = 7;
  restored.list[1].levels[0].count = 8;
  restored.UpdateFromSaveData(&records);
  EXPECT_EQ(restored.list[0].levels[1].count, 7);
  EXPECT_EQ(restored.list[1].levels[0].count, 8);
  restored.UpdateFromSaveData(static_cast<const std::vector<StageData>*>(nullptr));
  EXPECT_EQ(restored.list[1].levels[0].count, 8);
}

TEST_F(StageProgressTest, StarsComeBackIntoTheSteps) {
  StageDatas catalogue = Played();
  const std::vector<StageData> records = catalogue.saveDataList();
  StageDatas next = Shipped();
  next.UpdateFromSaveData(&records);
  std::vector<int32_t> steps;
  for (const DecoStage& step : next.list[0].levels[0].stages) steps.push_back(step.currentStars);
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(next.list[0].levels[0].currentRank(), 3);
}

TEST_F(StageProgressTest, DamagedOrShortSavesGiveAClearErrorAndKeepWhatIsReadable) {
  StageDatas catalogue = Played();
  StageProgress first;
  first.Restore(catalogue);
  ASSERT_TRUE(first.Save(catalogue));
  auto& library = app().service<engine::SaveLibrary>();
  nlohmann::json saved = nlohmann::json::parse(*library.loadRaw(StageProgress::kKey));

  // Nothing saved yet is no error.
  StageDatas fresh = Shipped();
  EXPECT_FALSE(StageProgress("nothing here").Restore(fresh));
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);

  const struct {
    const char* what;
    std::string text;
    int errors;
    bool restored;
  } cases[] = {
      {"not JSON", saved.dump().substr(0, 40), 1, false},
      {"not a list", "{\"stages\": 2}", 1, false},
      {"a stage record of the wrong shape",
       [&] {
         nlohmann::json damaged = saved;
         damaged[1]["isUnlocked"] = "yes";
         return damaged.dump();
       }(),
       1, true},
      {"a level record of the wrong shape",
       [&] {
         nlohmann::json damaged = saved;
         damaged[0]["saveLevels"][1]["stageStars"] = {1, "two"};
         return damaged.dump();
       }(),
       1, true},
      {"short records",
       [&] {
         nlohmann::json shorter = nlohmann::json::array({saved[0]});
         shorter[0]["saveLevels"].erase(2);
         shorter[0]["saveLevels"][0]["stageStars"] = {1};
         shorter[0]["saveLevels"][1].erase("stageStars");
         return shorter.dump();
       }(),
       0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    library.saveRaw(StageProgress::kKey, "list<StageData>", c.text);
    library.deleteKey("Stage_Data.unreadable");
    StageDatas next = Shipped();
    const std::vector<LevelState> untouched = States(next);
    log().clear();
    StageProgress progress;
    EXPECT_EQ(progress.Restore(next), c.restored);
    EXPECT_EQ(log().countLevel(engine::LogLevel::Error), c.errors);
    if (c.errors > 0) {
      EXPECT_TRUE(log().containsPrefix("[StageDatas] The saved progress under \"Stage_Data\""));
      // What could not be read is kept as it was, and the next save replaces only the original.
      EXPECT_EQ(library.loadRaw("Stage_Data.unreadable"), c.text);
      EXPECT_TRUE(LogMentions("it is kept under \"Stage_Data.unreadable\"") ||
                  LogMentions("is kept as it was under \"Stage_Data.unreadable\""));
    } else {
      EXPECT_FALSE(library.keyExists("Stage_Data.unreadable"));
    }
    EXPECT_TRUE(progress.Save(next));
    EXPECT_EQ(library.loadRaw("Stage_Data.unreadable"),
              c.errors > 0 ? std::optional<std::string>(c.text) : std::nullopt);
    if (!c.restored) {
      EXPECT_EQ(States(next), untouched);
      continue;
    }
    // What was readable came back: the first stage's played level in every case but the short one's
    // one-star record, which gives its first step one star and leaves the other steps as they were.
    EXPECT_EQ(next.list[0].levels[0].bestRecord, 12.5f);
    if (std::string(c.what) == "a stage record of the wrong shape") {
      EXPECT_EQ(next.list[1].levels[1].isSelected, false);  // stage 2 was left out
      EXPECT_EQ(next.list[0].levels[1].isUnlocked, true);
    }
    if (std::string(c.what) == "a level record of the wrong shape") {
      EXPECT_FALSE(next.list[0].levels[1].isUnlocked);  // that level was left out
      EXPECT_TRUE(next.list[0].levels[2].isUnlocked);
    }
    if (std::string(c.what) == "short records") {
      EXPECT_EQ(next.list[0].levels[0].stageStars, std::vector<int32_t>{1});
      EXPECT_EQ(next.list[0].levels[0].stages[0].currentStars, 1);
      EXPECT_EQ(next.list[0].levels[1].stageStars, std::vector<int32_t>(5, 0));  // none saved: five zeros
      EXPECT_FALSE(next.list[0].levels[2].isUnlocked);  // no record: as the asset has it
    }
  }
}

TEST_F(StageProgressTest, ProgressThatCannotBeReadIsNeverSavedOver) {
  StageDatas played = Played();
  const std::vector<LevelState> before = States(played);
  StageProgress first;
  first.Restore(played);
  ASSERT_TRUE(first.Save(played));

  for (const auto& failure : testing_support::SaveLibraryFailures()) {
    SCOPED_TRACE(failure.what);
    restartApp();
    log().clear();
    const auto started = std::chrono::steady_clock::now();
    std::function<void()> mend = failure.apply(dataDir());
    StageDatas next = Shipped();
    StageProgress progress;
    EXPECT_FALSE(progress.Restore(next));
    EXPECT_FALSE(progress.savesToStore());
    EXPECT_TRUE(LogMentions("[StageDatas] The save library cannot be read ("));
    EXPECT_TRUE(LogMentions("this run saves no progress, so the stored progress stays as it is"));

    // The store works again within the run: a save still refuses, as it would overwrite progress unread.
    mend();
    clock_->advance(1.0);
    next.UnlockAll();
    EXPECT_FALSE(progress.Save(next));
    EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 0);  // the restore's line said it
    // A restore that reads it makes the run save again.
    EXPECT_TRUE(progress.Restore(next));
    EXPECT_EQ(States(next), before);
    EXPECT_TRUE(progress.Save(next));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(waited, 1.0);

    restartApp();
    StageDatas after = Shipped();
    EXPECT_TRUE(StageProgress().Restore(after));
    EXPECT_EQ(States(after), before);
  }

  // A save without a restore first would replace progress it never read.
  StageDatas unread = Shipped();
  log().clear();
  EXPECT_FALSE(StageProgress().Save(unread));
  EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 1);
}

TEST_F(StageProgressTest, AnUnreadableSaveThatCannotBeKeptAsideIsNotReplaced) {
  auto& library = app().service<engine::SaveLibrary>();
  library.saveRaw(StageProgress::kKey, "list<StageData>", "[{\"id\": ");
  StageDatas next = Shipped();
  StageProgress progress;
  {
    // Another program holds the writes, so the copy under "Stage_Data.unreadable" cannot be written.
    testing_support::ForeignLock writes(dataDir() / "save.sqlite",
                                        testing_support::ForeignLock::Kind::Writes);
    EXPECT_FALSE(progress.Restore(next));
  }
  EXPECT_FALSE(progress.savesToStore());
  EXPECT_TRUE(LogMentions("and cannot be kept aside ("));
  EXPECT_FALSE(progress.Save(next));
  EXPECT_EQ(library.loadRaw(StageProgress::kKey), "[{\"id\": ");
  EXPECT_FALSE(library.keyExists("Stage_Data.unreadable"));
}

}  // namespace
}  // namespace gunsim
