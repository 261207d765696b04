// The debug mode as a player reaches it: ten taps on the hidden spot turn it on and show its panel,
// its toggles work by taps, and one more tap on the spot turns it off.
#include <gtest/gtest.h>

#include "content/templates/debug_mode_template.h"
#include "content/templates/shell_templates.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "shell/debug/debug_mode.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

using gunsim::DebugMode;

// Drives the debug panel by simulated taps in an application given a main camera and the
// instantiated template. SetUp runs one frame before a test looks, and the tests read the result
// from two sides: the static DebugMode switch and the active flags of objects found by path. The
// restart test registers the templates and instantiates the panel again, because it continues on a
// restarted application.
class DebugModeTemplate : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterShellTemplates(app());
    engine::SceneObject* eye = engine::createObject("Main Camera");
    eye->setTag(engine::kMainCameraTag);
    eye->addComponent<engine::Camera>();
    ASSERT_NE(app().assets().instantiate(gunsim::kDebugModeTemplate), nullptr);
    Step();
  }
  // Dereferences the lookup unchecked, so the path must resolve even while the panel is inactive.
  // It reads the panel's own flag, not its parents'.
  bool PanelShown() { return engine::find("DebugMode/Panel")->activeSelf(); }
};

TEST_F(DebugModeTemplate, TenTapsOnTheSpotTurnItOnAndOneMoreTurnsItOff) {
  testing_support::UiDriver ui(app());
  EXPECT_FALSE(PanelShown());
  // Nine taps are one short of the threshold, so the switch must still be off afterwards.
  for (int tap = 1; tap <= 9; ++tap) ASSERT_TRUE(ui.Tap("DebugMode/DebugSpot"));
  EXPECT_FALSE(DebugMode::IsOn());
  ASSERT_TRUE(ui.Tap("DebugMode/DebugSpot"));
  EXPECT_TRUE(DebugMode::IsOn());
  EXPECT_TRUE(PanelShown());

  ASSERT_TRUE(ui.Tap("DebugMode/Panel/SlowMotion"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  ASSERT_TRUE(ui.Tap("DebugMode/Panel/ShowHide"));
  EXPECT_FALSE(engine::find("DebugMode/Panel/AutoPlay")->activeSelf());
  ASSERT_TRUE(ui.Tap("DebugMode/Panel/ShowHide"));
  EXPECT_TRUE(engine::find("DebugMode/Panel/AutoPlay")->activeSelf());

  ASSERT_TRUE(ui.Tap("DebugMode/DebugSpot"));
  EXPECT_FALSE(DebugMode::IsOn());
  EXPECT_FALSE(PanelShown());
}

TEST_F(DebugModeTemplate, TheSwitchIsStillOnAfterARestart) {
  DebugMode::SetIsOn(true);
  restartApp();
  gunsim::RegisterShellTemplates(app());
  app().assets().instantiate(gunsim::kDebugModeTemplate);
  Step();
  EXPECT_TRUE(PanelShown()) << "the first frame tells the panel's listener the stored state";
  EXPECT_TRUE(engine::find("DebugMode")->keptAcrossLoads());
}

}  // namespace
