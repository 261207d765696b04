// The game's scenes as content registers them: the scene-name constants name distinct scenes, and
// each one content registers builds under that name with the kept managers it needs, as a scene
// started on its own must (a scene not built yet is simply not registered).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/game_content.h"
#include "engine/core/engine.h"
#include "game/data/data_game_manager.h"
#include "shell/constants/sc_static.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::ScStatic;

class GameScenesTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterGameContent(app());
  }
};

TEST_F(GameScenesTest, EachSceneNamedByTheConstantsBuildsUnderThatNameOnceRegistered) {
  const std::string names[] = {ScStatic::CurrentScene, ScStatic::SPLASH_SCENE, ScStatic::MODE_SHOOTING,
                               ScStatic::MODE_FPS, ScStatic::MODE_TARGET};
  EXPECT_EQ(std::set<std::string>(std::begin(names), std::end(names)).size(), std::size(names));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    if (!app().scenes().isRegistered(name)) continue;
    ASSERT_TRUE(app().scenes().loadSceneNow(name));
    Step(2);
    EXPECT_EQ(engine::activeSceneName(), name);
    EXPECT_TRUE(gunsim::DataGameManager::instance) << "the scene makes the kept managers it needs";
    restartApp();
    gunsim::RegisterGameContent(app());
  }
}

}  // namespace
