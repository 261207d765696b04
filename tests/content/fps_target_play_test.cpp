// The target range's play: where a shot lands and what it scores, the running total and the shots
// left, misses, the drag box, the sway and the recoil, and the hole marks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "game/data/data_game_manager.h"
#include "game/mode3/ui_ingame_fps_target.h"
#include "tests/content/fps_target_fixture.h"

namespace {

using engine::Vec2;
using fps_target_testing::FpsTargetFixture;

class FpsTargetPlay : public FpsTargetFixture {};

struct Hit {
  Vec2 offset;  // from the board's centre, in board units
  float score;
};

TEST_F(FpsTargetPlay, EveryShotScoresByItsDistanceFromTheCentreOfTheBoard) {
  const float corner = std::sqrt(2.f) * 1.6f;
  const std::vector<Hit> hits = {
      {{0, 0}, 10},                             // the centre
      {{0.4f, -0.3f}, 10 - 9 * 0.5f / corner},  // the red ring
      {{1.6f, 0}, 10 - 9 * 1.6f / corner},      // the middle of an edge: 3.64
      {{-1.6f, 1.6f}, 1},                       // a corner
      {{0, 2.5f}, 1},                           // above the board: the back wall
      {{-3.0f, -2.0f}, 1},                      // far off: still the minimum, on the wall
  };
  StartLevel(1);
  for (const Hit& hit : hits) {
    ShootAt(hit.offset);
    ASSERT_FALSE(controller()._listPoint.empty());
    EXPECT_NEAR(controller()._listPoint.back(), hit.score, 1e-4) << hit.offset.x << ", " << hit.offset.y;
  }
  EXPECT_EQ(controller()._listPoint.size(), hits.size());
}

TEST_F(FpsTargetPlay, AFartherTargetIsSmallerAndScoresOnItsOwnSize) {
  StartLevel(1);
  const float nearScale = target().transform().localScale().x;
  controller().currentLevel = 9;
  controller().LoadLevel(9);
  SettleDialogs();
  EXPECT_FLOAT_EQ(target().transform().position().z, 13);
  const float farScale = target().transform().localScale().x;
  EXPECT_FLOAT_EQ(nearScale, 1);
  EXPECT_NEAR(farScale, 22.f / 40.f, 1e-5);
  // The same place on the smaller board scores the same.
  ShootAt({0.8f, 0});
  EXPECT_NEAR(controller()._listPoint.back(), ScoreAtDistance(0.8f), 1e-4);
  // One unit right of its centre is off the small board, close to its corner distance.
  AimAt({0, 0});
  hand().transform().setPosition(hand().transform().position() + engine::Vec3{1.2f, 0, 0});
  ASSERT_TRUE(Tap(fps_target_testing::kShoot));
  EXPECT_NEAR(controller()._listPoint.back(), 1 + 9 * (1 - 1.2f / (farScale * std::sqrt(2.f) * 1.6f)), 1e-3);
}

TEST_F(FpsTargetPlay, TheBarShowsTheTotalCutToAnIntegerAndTheShotsLeftAfterEveryShot) {
  const std::vector<Vec2> aims = {{0, 0},     {1.6f, 0}, {1.6f, 1.6f}, {0.3f, 0.4f},  {0, 0},
                                  {0, -1.0f}, {5, 5},    {0.1f, 0},    {-0.7f, 0.7f}, {0, 0}};
  StartLevel(1);
  EXPECT_EQ(TextAt(fps_target_testing::kTotal), "0");
  EXPECT_EQ(TextAt(fps_target_testing::kShotsLeft), "10");
  EXPECT_EQ(TextAt(fps_target_testing::kLevelLabel), "LEVEL 1");
  float total = 0;
  for (size_t shot = 0; shot < aims.size(); ++shot) {
    const Vec2 aim = aims[shot];
    total += ScoreAtDistance(std::sqrt(aim.x * aim.x + aim.y * aim.y));
    ShootAt(aim);
    if (shot + 1 == aims.size()) break;  // the last shot closes the dialog
    EXPECT_EQ(TextAt(fps_target_testing::kTotal), std::to_string(int(total))) << "after shot " << shot + 1;
    EXPECT_EQ(TextAt(fps_target_testing::kShotsLeft), std::to_string(9 - shot)) << "after shot " << shot + 1;
  }
  gunsim::UIResult* result = gunsim::UIResult::Instance();
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(
      gunsim::UIIngameFpsTarget::Instance() ? gunsim::UIIngameFpsTarget::Instance()->totalScore : total,
      total, 1e-3);
  EXPECT_EQ(controller()._listPoint.size(), 10u);
  EXPECT_EQ(world().find("MenuManager/UIResult/Panel/Stats")->childCount(), 10u);
}

TEST_F(FpsTargetPlay, AShotWhoseRayMeetsNothingIsAMissThatStillCountsAsAShot) {
  // Without the backstop and with the aim point above the board, a muzzle beside the board misses.
  world().find("Range")->getComponent<engine::BoxCollider2D>()->setEnabled(false);
  hand().targetYOffset = 3;
  StartLevel(1);
  const std::vector<Vec2> aims = {{0, 0}, {4, 0},    {0.5f, 0}, {-5, 0}, {0, 0},
                                  {0, 0}, {4, 0.2f}, {0, 0},    {0, 0},  {0, 0}};
  for (Vec2 aim : aims) ShootAt(aim);
  EXPECT_EQ(log().count(gunsim::HandController::kMissLog), 3);
  ASSERT_EQ(controller()._listPoint.size(), 7u);
  // A miss adds nothing to the total.
  float hits = 0;
  for (float score : controller()._listPoint) hits += score;
  EXPECT_FLOAT_EQ(hand().sumScore, hits);
  engine::SceneObject* rows = world().find("MenuManager/UIResult/Panel/Stats");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->childCount(), 7u);
  EXPECT_EQ(TextAt("MenuManager/UIResult/Panel/Stats/FpsTargetResultRow/Number"), "1");
  EXPECT_EQ(rows->child(6)->findChild("Number")->getComponent<engine::Text>()->text(), "7");
}

TEST_F(FpsTargetPlay, ScoresNothingOnATargetWithoutSize) {
  EXPECT_EQ(hand().CalculateScore({0, 0}, {0, 0}, 0), 0);
  EXPECT_EQ(hand().CalculateScore({1, 1}, {0, 0}, -1), 0);
  EXPECT_EQ(hand().CalculateScore({0, 0}, {0, 0}, 2), 10);
  EXPECT_EQ(hand().CalculateScore({2, 0}, {0, 0}, 2), 1);
  EXPECT_EQ(hand().CalculateScore({9, 0}, {0, 0}, 2), 1);
}

TEST_F(FpsTargetPlay, AHitLeavesAHoleWhereTheMuzzlePointsAndALevelStartClearsThem) {
  StartLevel(1);
  ShootAt({0.5f, 0.25f});
  Step(1);
  engine::SceneObject* holes = hand().posBullet.get();
  ASSERT_EQ(holes->childCount(), 1u);
  const engine::Vec3 hole = holes->child(0)->transform().position();
  const engine::Vec3 centre = target().transform().position();
  EXPECT_NEAR(hole.x - centre.x, 0.5f, 1e-4);
  EXPECT_NEAR(hole.y - centre.y, 0.25f, 1e-4);
  EXPECT_EQ(hand().varObj.get(), holes->child(0));
  controller().LoadLevel(0);
  SettleDialogs();
  EXPECT_EQ(holes->childCount(), 0u);
  EXPECT_EQ(hand().sumScore, 0);
}

TEST_F(FpsTargetPlay, WithoutAHoleTemplateTheShotWarnsAndStillScores) {
  hand().imagePrefab.clear();
  StartLevel(1);
  ShootAt({0, 0});
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, gunsim::HandController::kNoHoleTemplate));
  EXPECT_EQ(controller()._listPoint.size(), 1u);
  EXPECT_EQ(hand().posBullet->childCount(), 0u);
}

TEST_F(FpsTargetPlay, TheHandFollowsTheFingersDisplacementInsideItsBox) {
  StartLevel(1);
  hand().minVector = {-2, -1, 0};
  hand().maxVector = {2, 1, 0};
  const float z = hand().transform().position().z;
  // 100 screen pixels are one world unit: 5 units right ends at the box's edge.
  Ui().PressAt({900, 500});
  EXPECT_FLOAT_EQ(hand().transform().position().x, 0);
  Ui().MoveTo({1150, 550});
  EXPECT_NEAR(hand().transform().position().x, 2, 1e-4);
  EXPECT_NEAR(hand().transform().position().y, 0.5f, 1e-4);
  Ui().MoveTo({1400, 500});
  EXPECT_NEAR(hand().transform().position().x, 2, 1e-4);
  Ui().MoveTo({700, 300});
  EXPECT_NEAR(hand().transform().position().x, -2, 1e-4);
  EXPECT_NEAR(hand().transform().position().y, -1, 1e-4);
  EXPECT_FLOAT_EQ(hand().transform().position().z, z);
  Ui().Release();
  EXPECT_FALSE(hand().isDragging);
  // A new press starts from the box point nearest (0, 0), wherever the hand was.
  Ui().PressAt({900, 600});
  EXPECT_NEAR(hand().transform().position().x, 0, 1e-4);
  EXPECT_NEAR(hand().transform().position().y, 0, 1e-4);
  Ui().Release();
}

TEST_F(FpsTargetPlay, AShotPuffsSmokeAndPlaysTheChosenGunsSound) {
  StartLevel(1);
  auto& audio = app().service<engine::AudioService>();
  audio.clearPlays();
  ShootAt({0, 0});
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_EQ(audio.plays()[0].clip,
            gunsim::DataGameManager::instance->gunDataMode_3.listGun[0]._bulletAudioClip);
  EXPECT_GT(hand().smoke->particleCount(), 0);
}

TEST_F(FpsTargetPlay, APressOnShootFiresWithoutMovingTheHand) {
  StartLevel(1);
  AimAt({0.2f, 0});
  const engine::Vec3 before = hand().transform().position();
  ASSERT_TRUE(Tap(fps_target_testing::kShoot));
  EXPECT_FALSE(hand().isDragging);
  // Only the recoil step moved it.
  const engine::Vec3 after = hand().transform().position();
  EXPECT_NEAR(after.x - before.x, hand().jerkeVector.x, 1e-5);
  EXPECT_NEAR(after.y - before.y, hand().jerkeVector.y, 1e-5);
  EXPECT_EQ(controller()._listPoint.size(), 1u);
}

TEST_F(FpsTargetPlay, AnUntouchedHandSwaysOnceEveryIdleTimeWithinItsAmplitude) {
  StartLevel(1);
  hand().supportReal = {6.6f, 0, 0};
  hand().timeNoAction = 2.5f;
  std::vector<float> steps;
  float last = hand().transform().position().x;
  for (int frame = 0; frame < 60 * 11; ++frame) {
    Step(1);
    const float x = hand().transform().position().x;
    if (x != last) steps.push_back(x - last);
    last = x;
  }
  // One sway step every 2.5 s, each r x 2.5 with r within +-4.5.
  EXPECT_EQ(steps.size(), 4u);
  for (float step : steps) EXPECT_LE(std::abs(step), 4.5f * 2.5f + 1e-4f);
}

TEST_F(FpsTargetPlay, EachActionStartsTheIdleTimeAfreshSoShotsNeverQuickenTheSway) {
  StartLevel(1);
  hand().supportReal = {6.6f, 0, 0};
  for (int shot = 0; shot < 5; ++shot) {
    ShootAt({0, 0});
    Advance(0.7);
  }
  // No sway within 2.5 s of the last shot, then one step per 2.5 s.
  std::vector<double> times;
  float last = hand().transform().position().x;
  const double lastShot = engine::Time::time();
  for (int frame = 0; frame < 60 * 10; ++frame) {
    Step(1);
    const float x = hand().transform().position().x;
    if (x != last) times.push_back(engine::Time::time() - lastShot);
    last = x;
  }
  ASSERT_EQ(times.size(), 4u);
  EXPECT_GE(times[0], 2.5 - 0.7 - 1e-6);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 2.5, 0.05);
}

TEST_F(FpsTargetPlay, AHandWithoutSwayAmplitudeNeverSways) {
  StartLevel(1);
  hand().supportReal = {0, 0, 0};
  const engine::Vec3 before = hand().transform().position();
  Advance(12);
  EXPECT_EQ(hand().transform().position(), before);
}

}  // namespace
