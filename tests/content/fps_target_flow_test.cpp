// The target range's way through its screens: the level list's tiles, starting levels and their
// distances, going back from a level, the back key, and the turn to landscape and back to portrait
// on the way home.
#include <gtest/gtest.h>

#include "content/templates/fps_target_sprites.h"
#include "engine/device/screen_service.h"
#include "engine/input/key.h"
#include "engine/ui/image.h"
#include "game/mode3/information_level_mode3.h"
#include "tests/content/fps_target_fixture.h"

namespace {

using fps_target_testing::FpsTargetFixture;
namespace paths = fps_target_testing;

// Walks the range as a player does, tapping objects by path, and checks the controller, the
// dialogs and the scene service after each move. The fixture's SetUp has already loaded the scene
// and let the turn to landscape finish. Most steps end in SettleDialogs so that pop animations are
// over before the next check; where a test leaves it out, it acts on purpose while a dialog is
// still closing.
class FpsTargetFlow : public FpsTargetFixture {
 protected:
  gunsim::InformationLevelMode3& TileInfo(int label) {
    return *world()
                .find("LevelCanvas/Levels/Level" + std::to_string(label))
                ->getComponent<gunsim::InformationLevelMode3>();
  }
};

// Starts with two levels passed, so label 3 (level 2, counted from zero) is the current one. SetUp
// calls PrepareRecord before it loads the scene, so the list is built from this value; setting it
// in a test body would come after the tiles were first filled.
class FpsTargetAtLevelThree : public FpsTargetFlow {
 protected:
  void PrepareRecord() override { gunsim::HelperManager::DataPlayer().levelMode3[0] = 2; }
};

TEST_F(FpsTargetAtLevelThree, PassedTilesShowTheirLookTheCurrentOneStartsAndLaterOnesDoNot) {
  const engine::Sprite* complete = app().assets().findSprite(gunsim::fps_target_sprites::kTileComplete);
  const engine::Sprite* locked = app().assets().findSprite(gunsim::fps_target_sprites::kTileLock);
  ASSERT_EQ(list()._listLevel->childCount(), 10u);
  for (int label = 1; label <= 10; ++label) {
    gunsim::InformationLevelMode3& tile = TileInfo(label);
    const bool passed = label <= 2;
    EXPECT_EQ(tile.ID, label - 1);
    EXPECT_EQ(tile._levelTxt->text(), std::to_string(label));
    // The current level, label 3, still has the locked look although its tile can be tapped to
    // start it.
    EXPECT_EQ(tile.bgImage->sprite(), passed ? complete : locked) << label;
    EXPECT_EQ(tile._iconPass->activeSelf(), passed) << label;
    EXPECT_EQ(tile._iconLock->activeSelf(), !passed) << label;
  }
  EXPECT_EQ(TileInfo(1)._disTxt->text(), "10");
  EXPECT_EQ(TileInfo(10)._disTxt->text(), "100");
  EXPECT_EQ(TileInfo(4)._pointTxt->text(), "55PTS");
  EXPECT_EQ(controller().targetPoint, 50);

  // The tap on a locked tile is delivered and Tap returns true, so the refusal shows only in the
  // missing in-game dialog and the list staying active.
  ASSERT_TRUE(Tap(paths::Tile(4)));
  SettleDialogs();
  EXPECT_EQ(gunsim::UIIngameFpsTarget::Instance(), nullptr);
  EXPECT_TRUE(ActiveAt(gunsim::kLevelListName));

  StartLevel(3);
  EXPECT_EQ(TextAt(paths::kLevelLabel), "LEVEL 3");
  // Label 3 is level 2, and 2 * 2 - 5 = -1.
  EXPECT_FLOAT_EQ(target().transform().position().z, -1);
  // Next from the level labelled 3 starts the one labelled 4, one step farther away.
  for (int shot = 0; shot < 10; ++shot) ShootAt({0, 0});
  SettleDialogs();
  ASSERT_TRUE(Tap(paths::kNext));
  // Next leaves an interstitial request waiting at the test provider; the test has to answer it
  // before checking the new level.
  AnswerInterstitial(true);
  SettleDialogs();
  EXPECT_EQ(controller().currentLevel, 3);
  EXPECT_FLOAT_EQ(target().transform().position().z, 1);
  EXPECT_EQ(TextAt(paths::kLevelLabel), "LEVEL 4");
}

TEST_F(FpsTargetFlow, TheSettingsDialogFitsTheLandscapeScreen) {
  ASSERT_TRUE(Tap("LevelCanvas/Header/BtnSetting"));
  SettleDialogs();
  auto close = Ui().screenCenterOf("MenuManager/UISetting/Panel/BtnClose");
  ASSERT_TRUE(close);
  EXPECT_GT(close->y, 0);
  // Height is the tight side: landscape has 1080 pixels of it where portrait has 1920.
  EXPECT_LT(close->y, engine::ScreenService::current().height());
  ASSERT_TRUE(Tap("MenuManager/UISetting/Panel/BtnClose"));
  SettleDialogs();
  EXPECT_EQ(world().find("MenuManager/UISetting"), nullptr);
}

TEST_F(FpsTargetFlow, EachLevelPutsTheTargetFartherAway) {
  for (int level : {0, 4, 9}) {
    controller().LoadLevel(level);
    SettleDialogs();
    // Levels 0, 4 and 9 give -5, 3 and 13.
    EXPECT_FLOAT_EQ(target().transform().position().z, 2.f * level - 5) << level;
  }
}

TEST_F(FpsTargetFlow, BackFromALevelShowsTheListAndAQuickTileTapStartsAFreshLevel) {
  StartLevel(1);
  ShootAt({0, 0});
  ShootAt({0, 0});
  ASSERT_TRUE(Tap(paths::kIngameBack));
  EXPECT_TRUE(ActiveAt(gunsim::kLevelListName));
  // The old dialog is still playing its pop-out; the new level must not inherit its shots.
  StartLevel(1);
  // Two centre shots were fired before going back, so inherited state would read 8 shots left and
  // a total of 20 here, and leave extra rows in the result below.
  EXPECT_EQ(TextAt(paths::kShotsLeft), "10");
  EXPECT_EQ(TextAt(paths::kTotal), "0");
  for (int shot = 0; shot < 10; ++shot) ShootAt({0, 0});
  SettleDialogs();
  ASSERT_NE(gunsim::UIResult::Instance(), nullptr);
  EXPECT_EQ(gunsim::UIResult::Instance()->contentStats->childCount(), 10u);
}

TEST_F(FpsTargetFlow, TheBackKeyNeverClosesALevelOrItsResultUnderThePlayer) {
  StartLevel(1);
  Ui().TapKey(engine::Key::Escape);
  SettleDialogs();
  EXPECT_NE(gunsim::UIIngameFpsTarget::Instance(), nullptr);
  ASSERT_TRUE(Tap(paths::kIngameBack));
  SettleDialogs();

  // Right after the last shot the closing in-game dialog is still listed under the result.
  StartLevel(1);
  for (int shot = 0; shot < 10; ++shot) ShootAt({0, 0});
  Ui().TapKey(engine::Key::Escape);
  SettleDialogs();
  EXPECT_NE(gunsim::UIResult::Instance(), nullptr);
  EXPECT_FALSE(ActiveAt(gunsim::kLevelListName));
}

TEST_F(FpsTargetFlow, TheRangeIsPlayedInLandscapeAndBackTurnsToPortraitBeforeGoingHome) {
  engine::ScreenService& screen = engine::ScreenService::current();
  EXPECT_EQ(screen.orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(screen.width(), 1920);
  const int loads = app().scenes().loadCount();
  gunsim::HelperManager::DataPlayer().isFlash = false;  // a change only Back's save can keep
  // Lengthens the delay so that both taps on Back fall before the turn. The second tap must not
  // queue another load: the count stays put while the turn is pending and then rises by exactly
  // one.
  screen.setOrientationDelayFrames(8);

  ASSERT_TRUE(Tap(paths::kListBack));
  ASSERT_TRUE(Tap(paths::kListBack));
  EXPECT_EQ(app().scenes().loadCount(), loads);
  EXPECT_EQ(app().scenes().activeSceneName(), gunsim::ScStatic::MODE_TARGET);
  Step(8);
  EXPECT_EQ(screen.orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_EQ(app().scenes().loadCount(), loads + 1);
  EXPECT_EQ(app().scenes().activeSceneName(), gunsim::ScStatic::MODE_SHOOTING);
  restartApp();
  // Read after the restart, so the value has to come from the saved record.
  EXPECT_FALSE(gunsim::HelperManager::DataPlayer().isFlash);
}

}  // namespace
