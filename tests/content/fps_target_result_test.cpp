// The target range's result: the verdict against the required total, the rows, the progress it
// raises and saves, and the Next, Replay and Home buttons with their ads.
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/fps_target_sprites.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/mode3/infor_stat_point.h"
#include "tests/content/fps_target_fixture.h"

namespace {

using engine::Vec2;
using fps_target_testing::FpsTargetFixture;
namespace paths = fps_target_testing;

// Reaches the result in two ways: OpenResult hands it a chosen total directly, while PlayLevel and
// ShootAt get there through shots. An ad stays unanswered until a test calls AnswerInterstitial or
// AnswerRewarded, so the state between a tap and its outcome can be checked; SettleDialogs then
// lets closing dialogs finish. Progress lives both in the saved record and in the controller's
// currentLevel, and both count from 0 while the labels count from 1.
class FpsTargetResult : public FpsTargetFixture {
 protected:
  // Opens a result for the level being played, as the last shot does.
  gunsim::UIResult& OpenResult(float total, float required) {
    // Show has to come first, as Instance is null while no result is open. The total is passed in
    // separately from the controller's _listPoint, which supplies the rows, so a test that checks
    // rows must fill that list beforehand.
    gunsim::UIResult::Show();
    gunsim::UIResult* result = gunsim::UIResult::Instance();
    result->OnLoadUIResult(total, required);
    return *result;
  }
  const engine::Sprite* Sprite(const char* name) { return app().assets().findSprite(name); }
};

// The passes flag stands for more than the verdict: the total's colour, the title, the Next button
// and the progress are checked against it too.
struct Verdict {
  float total;
  const char* shown;
  bool passes;
};

// The verdict follows the total rounded to two decimals, so it agrees with the text: 39.996 shows
// 40,00 and passes, while 39.99 shows 39,99 and fails. The tie 5.125, exact as a float, goes up to
// 5,13.
TEST_F(FpsTargetResult, ALevelPassesAtItsRequiredTotalAsShownAndFailsBelowIt) {
  const std::vector<Verdict> verdicts = {
      {40, "40,00", true},     {39, "39,00", false},  {39.996f, "40,00", true}, {39.99f, "39,99", false},
      {57.25f, "57,25", true}, {100, "100,00", true}, {5.125f, "5,13", false},  {0, "0,00", false}};
  for (const Verdict& v : verdicts) {
    // A pass leaves 1 in the record. Without this reset the failing 39 after the passing 40 would
    // still find progress 1 instead of 0.
    gunsim::HelperManager::DataPlayer().levelMode3[0] = 0;
    gunsim::UIResult& result = OpenResult(v.total, 40);
    EXPECT_EQ(result.passed(), v.passes) << v.total;
    EXPECT_EQ(result.yourPoint->text(), v.shown);
    EXPECT_EQ(result.requiedTxt->text(), "40");
    EXPECT_EQ(result.yourPoint->color(),
              v.passes ? gunsim::UIResult::kPassColor : gunsim::UIResult::kFailColor);
    EXPECT_EQ(result.titleMission->sprite(), Sprite(v.passes ? gunsim::fps_target_sprites::kTitleComplete
                                                             : gunsim::fps_target_sprites::kTitleFail));
    // A fail hides Next; Replay and Home stay.
    EXPECT_EQ(result.btnNext->object().activeSelf(), v.passes);
    EXPECT_TRUE(result.btnReplay->object().activeSelf());
    EXPECT_TRUE(result.btnHome->object().activeSelf());
    EXPECT_EQ(Progress(), v.passes ? 1 : 0);
  }
}

TEST_F(FpsTargetResult, EveryHitHasARowNumberedFromOneAndColouredByItsScore) {
  // Scores on both sides of the colour limits: 4.99 is bad, 5.01 and 7.99 are normal, 8 and 10 are
  // good, and exactly 5 is expected in the good colour. The seven add up to the 41.99 passed as
  // the total.
  controller()._listPoint = {4.99f, 5.f, 5.01f, 7.99f, 8.f, 10.f, 1.f};
  gunsim::UIResult& result = OpenResult(41.99f, 40);
  engine::SceneObject* rows = result.contentStats.get();
  ASSERT_EQ(rows->childCount(), 7u);
  struct Row {
    const char* score;
    engine::Color colour;
  };
  // The expected colours are read from the first row's own component, so a new palette needs no
  // change here.
  const auto* stat = rows->child(0)->getComponent<gunsim::InforStatPoint>();
  const std::vector<Row> expected = {{"4,99", stat->_badColor},    {"5,00", stat->_goodColor},
                                     {"5,01", stat->_normalColor}, {"7,99", stat->_normalColor},
                                     {"8,00", stat->_goodColor},   {"10,00", stat->_goodColor},
                                     {"1,00", stat->_badColor}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto* row = rows->child(i)->getComponent<gunsim::InforStatPoint>();
    EXPECT_EQ(row->sttTxt->text(), std::to_string(i + 1));
    EXPECT_EQ(row->_pointHit->text(), expected[i].score);
    EXPECT_EQ(row->_pointHit->color(), expected[i].colour) << expected[i].score;
  }
  // If the good colour equalled either of the others, the row checks above could not tell the
  // bands apart.
  EXPECT_NE(stat->_badColor, stat->_goodColor);
  EXPECT_NE(stat->_normalColor, stat->_goodColor);
}

TEST_F(FpsTargetResult, APlayedLevelEndsInItsResultAndAPassIsSavedAtOnce) {
  PlayLevel(1, {0, 0});
  gunsim::UIResult* result = gunsim::UIResult::Instance();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->passed());
  EXPECT_EQ(result->yourPoint->text(), "100,00");
  EXPECT_EQ(result->requiedTxt->text(), "40");
  EXPECT_EQ(result->contentStats->childCount(), 10u);
  EXPECT_EQ(gunsim::UIIngameFpsTarget::Instance(), nullptr);
  EXPECT_EQ(Progress(), 1);
  // The restart drops what was only in memory, so the 1 read afterwards must have been saved by
  // the pass itself, with no button pressed.
  restartApp();
  EXPECT_EQ(gunsim::HelperManager::DataPlayer().levelMode3[0], 1);
}

TEST_F(FpsTargetResult, NextAsksForOneInterstitialAndStartsTheNextLevelWhateverItsOutcome) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    // The second round must begin like the first. The controller keeps its own level beside the
    // record, so both go back to 0 before the pass raises them again.
    controller().currentLevel = 0;
    gunsim::HelperManager::DataPlayer().levelMode3[0] = 0;
    PlayLevel(1, {0, 0});
    // The provider's count runs on through both rounds, so the check compares with the count
    // before the taps.
    const int requests = provider->Count("ShowInterstitial");
    ASSERT_TRUE(Tap(paths::kNext));
    // Once the first tap has asked for the ad, the result ignores its buttons until the outcome
    // arrives: neither a repeat nor Home may add a request or close the dialog.
    ASSERT_TRUE(Tap(paths::kNext));
    ASSERT_TRUE(Tap(paths::kHome));
    EXPECT_EQ(provider->Count("ShowInterstitial"), requests + 1);
    EXPECT_NE(gunsim::UIResult::Instance(), nullptr);
    AnswerInterstitial(shown);
    SettleDialogs();
    EXPECT_EQ(gunsim::UIResult::Instance(), nullptr);
    EXPECT_EQ(TextAt(paths::kLevelLabel), "LEVEL 2");
    EXPECT_EQ(TextAt(paths::kShotsLeft), "10");
    // Index 1 is the level labelled 2; its required total is 45, against 40 for level 1.
    EXPECT_EQ(controller().playingLevel, 1);
    EXPECT_EQ(controller().targetPoint, 45);
    EXPECT_FLOAT_EQ(target().transform().position().z, -3);
    EXPECT_FALSE(ActiveAt(gunsim::kLevelListName));
    EXPECT_EQ(Progress(), 1);  // raised by the pass, not again by Next
    // Back to the list for the next round.
    ASSERT_TRUE(Tap(paths::kIngameBack));
    SettleDialogs();
  }
}

TEST_F(FpsTargetResult, ALateOrSecondOutcomeChangesNothingOnceTheResultHasActed) {
  PlayLevel(1, {0, 0});
  ASSERT_TRUE(Tap(paths::kHome));
  // No SettleDialogs follows here on purpose: the result is still closing when Next is tapped,
  // which is the moment under test. The failed ad shows the list all the same.
  AnswerInterstitial(false);
  EXPECT_TRUE(ActiveAt(gunsim::kLevelListName));
  const int requests = provider->Count("ShowInterstitial");
  // The closing dialog's buttons take no more taps, and a stray outcome starts nothing.
  ASSERT_TRUE(Tap(paths::kNext));
  AnswerInterstitial(true);
  SettleDialogs();
  EXPECT_EQ(provider->Count("ShowInterstitial"), requests);
  EXPECT_TRUE(ActiveAt(gunsim::kLevelListName));
  EXPECT_EQ(gunsim::UIIngameFpsTarget::Instance(), nullptr);
}

TEST_F(FpsTargetResult, ReplayStartsTheLevelAgainOnlyAfterAnEarnedReward) {
  // Ten points are far below the 40 needed, which also keeps progress at 0 through the replay at
  // the end.
  PlayLevel(1, {1.6f, 1.6f});  // ten corner shots: 10 points, a fail
  ASSERT_FALSE(gunsim::UIResult::Instance()->passed());
  ASSERT_TRUE(Tap(paths::kReplay));
  ASSERT_TRUE(Tap(paths::kReplay));
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 1);
  // An ad without its reward leaves the result open and frees Replay, so the next tap makes
  // request number two.
  AnswerRewarded(false);
  SettleDialogs();
  ASSERT_NE(gunsim::UIResult::Instance(), nullptr);
  EXPECT_EQ(gunsim::UIIngameFpsTarget::Instance(), nullptr);

  ASSERT_TRUE(Tap(paths::kReplay));
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 2);
  AnswerRewarded(true);
  SettleDialogs();
  EXPECT_EQ(gunsim::UIResult::Instance(), nullptr);
  EXPECT_EQ(TextAt(paths::kLevelLabel), "LEVEL 1");
  EXPECT_EQ(TextAt(paths::kShotsLeft), "10");
  EXPECT_EQ(TextAt(paths::kTotal), "0");
  // A replay must start from nothing: points left in the list would count towards the new total
  // and add rows to the next result.
  EXPECT_TRUE(controller()._listPoint.empty());
  EXPECT_EQ(hand().posBullet->childCount(), 0u);
  EXPECT_EQ(Progress(), 0);
}

TEST_F(FpsTargetResult, ARewardedAdClosedBeforeItsRewardFreesReplayOnceTheGameRunsAgain) {
  PlayLevel(1, {1.6f, 1.6f});
  ASSERT_TRUE(Tap(paths::kReplay));
  // This ad gets no outcome at all, so only time can free Replay. One second is too short, five
  // more at time scale 0 do not count, and 1.5 s after the scale returns the button works again. A
  // wait on real time would have ended during the five seconds.
  Advance(1);
  ASSERT_TRUE(Tap(paths::kReplay));
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 1);
  // While a full-screen ad holds the time scale at 0 the request keeps holding the button.
  engine::Time::setTimeScale(0);
  Advance(5);
  ASSERT_TRUE(Tap(paths::kReplay));
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 1);
  engine::Time::setTimeScale(1);
  Advance(1.5);
  ASSERT_TRUE(Tap(paths::kReplay));
  EXPECT_EQ(provider->Count("ShowRewardedVideo"), 2);
}

TEST_F(FpsTargetResult, HomeShowsTheRefreshedListAfterItsInterstitial) {
  PlayLevel(1, {0, 0});
  ASSERT_TRUE(Tap(paths::kHome));
  // The list stays hidden while the ad is pending; it comes back with the outcome, not with the
  // tap.
  EXPECT_FALSE(ActiveAt(gunsim::kLevelListName));
  AnswerInterstitial(true);
  SettleDialogs();
  EXPECT_TRUE(ActiveAt(gunsim::kLevelListName));
  EXPECT_EQ(gunsim::UIResult::Instance(), nullptr);
  EXPECT_TRUE(ActiveAt("LevelCanvas/Levels/Level1/Background/IconPass"));
  EXPECT_FALSE(ActiveAt("LevelCanvas/Levels/Level1/Background/IconLock"));
  // The level the pass unlocked can be started at once.
  EXPECT_EQ(controller().currentLevel, 1);
  StartLevel(2);
  EXPECT_EQ(TextAt(paths::kLevelLabel), "LEVEL 2");
}

TEST_F(FpsTargetResult, ReplayingAPassedLevelRaisesNothing) {
  PlayLevel(1, {0, 0});
  ASSERT_EQ(Progress(), 1);
  ASSERT_TRUE(Tap(paths::kReplay));
  AnswerRewarded(true);
  SettleDialogs();
  // The replay has already started the level, so the shots are fired directly rather than through
  // PlayLevel.
  for (int shot = 0; shot < 10; ++shot) ShootAt({0, 0});
  SettleDialogs();
  EXPECT_TRUE(gunsim::UIResult::Instance()->passed());
  EXPECT_EQ(Progress(), 1);
}

TEST_F(FpsTargetResult, AnOlderLevelIsJudgedAgainstItsOwnRequiredTotal) {
  // Record and controller are both set to index 3, the level labelled 4, so level 1 is an older
  // one.
  controller().currentLevel = 3;
  gunsim::HelperManager::DataPlayer().levelMode3[0] = 3;
  // 41 points: level 1 needs 40, the current level 4 would need 55.
  StartLevel(1);
  // Four centre hits at 10 and six corner hits at 1 make 46, between the 40 of level 1 and the 55
  // of level 4, so the verdict shows which limit was used.
  for (int shot = 0; shot < 4; ++shot) ShootAt({0, 0});
  for (int shot = 0; shot < 6; ++shot) ShootAt({1.6f, 1.6f});
  SettleDialogs();
  EXPECT_EQ(controller().targetPoint, 40);
  EXPECT_TRUE(gunsim::UIResult::Instance()->passed());
  EXPECT_EQ(Progress(), 3);
  // Next follows the level just played, not the highest one open: after level 1 comes level 2,
  // though the current index stays 3.
  ASSERT_TRUE(Tap(paths::kNext));
  AnswerInterstitial(true);
  SettleDialogs();
  EXPECT_EQ(TextAt(paths::kLevelLabel), "LEVEL 2");
  EXPECT_EQ(controller().currentLevel, 3);
}

class FpsTargetLastLevels : public FpsTargetResult {
 protected:
  // The record has to hold 9 before the controller reads it, hence this hook rather than a line in
  // the test body. Index 9 is the level labelled 10.
  void PrepareRecord() override { gunsim::HelperManager::DataPlayer().levelMode3[0] = 9; }
};

TEST_F(FpsTargetLastLevels, ProgressStopsAtTheLastLevelAndNextThenShowsTheList) {
  EXPECT_EQ(controller().currentLevel, 9);
  PlayLevel(10, {0, 0});
  ASSERT_TRUE(gunsim::UIResult::Instance()->passed());
  // A progress of 10 means that all ten levels are passed; no level has that index, so Next has
  // nothing to start and shows the list.
  EXPECT_EQ(Progress(), 10);
  ASSERT_TRUE(Tap(paths::kNext));
  AnswerInterstitial(false);
  SettleDialogs();
  EXPECT_TRUE(ActiveAt(gunsim::kLevelListName));
  EXPECT_EQ(gunsim::UIIngameFpsTarget::Instance(), nullptr);
  for (int label = 1; label <= 10; ++label)
    EXPECT_TRUE(ActiveAt("LevelCanvas/Levels/Level" + std::to_string(label) + "/Background/IconPass"))
        << label;
  // Passing the last level again keeps the progress where it is.
  PlayLevel(10, {0, 0});
  EXPECT_EQ(Progress(), 10);
}

class FpsTargetBeyondTheTable : public FpsTargetResult {
 protected:
  // Past the ten levels of the table, so a saved 15 has to come out as 10 in both the controller
  // and the list.
  void PrepareRecord() override { gunsim::HelperManager::DataPlayer().levelMode3[0] = 15; }
};

TEST_F(FpsTargetBeyondTheTable, ASavedProgressBeyondTheTableIsClampedToIt) {
  EXPECT_EQ(controller().currentLevel, 10);
  EXPECT_EQ(list().currentLevel, 10);
  ASSERT_EQ(list()._listLevel->childCount(), 10u);
  // Refreshing the rows from the clamped value must mark all ten as passed without reaching for an
  // eleventh.
  list().UpdataUILevel();
  for (int label = 1; label <= 10; ++label)
    EXPECT_TRUE(ActiveAt("LevelCanvas/Levels/Level" + std::to_string(label) + "/Background/IconPass"))
        << label;
  PlayLevel(10, {0, 0});
  EXPECT_EQ(Progress(), 10);
}

}  // namespace
