// The debug mode: the counter that switches it, the stored flag across restarts, the first-frame
// notice, slow motion, the show/hide toggle and the listeners.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/storage/stored_preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "shell/debug/debug_mode.h"
#include "shell/debug/debug_mode_listenner.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::DebugMode;

// The mode is driven through DebugMode's static functions, while mode gives access to the toggles
// of the instance in the scene. The flag itself is kept in the stored preferences, which is why it
// can be followed across a restart.
class Debug : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Build();
  }
  // The mode's object with its panel: an image holding the toggles, the show/hide one among them.
  void Build() {
    engine::SceneObject* object = engine::createObject("DebugMode");
    // Inactive while it is put together, so that the mode does not start before its toggles are
    // assigned; setActive(true) at the end lets it start with all three in place.
    object->setActive(false);
    mode = object->addComponent<DebugMode>();
    engine::SceneObject* panel = engine::createObject("Panel", object);
    panel->addComponent<engine::Image>();
    auto toggle = [&](const char* name) {
      auto* made = engine::createObject(name, panel)->addComponent<engine::Toggle>();
      made->setIsOnWithoutNotify(false);
      return made;
    };
    mode->slowMotionToggle = toggle("SlowMotion");
    mode->autoPlayToggle = toggle("AutoPlay");
    mode->showHideToggle = toggle("ShowHide");
    object->setActive(true);
  }
  void RestartWithMode() {
    restartApp();
    Build();
  }
  // The default of -1 tells a flag that was never written from a stored 0, which means off.
  int Stored() { return app().service<engine::StoredPreferences>().getInt(DebugMode::kPreferenceKey, -1); }

  DebugMode* mode = nullptr;
};

TEST_F(Debug, TheTenthStepTurnsItOnAndAnyFurtherStepTurnsItOff) {
  std::vector<bool> notices;
  DebugMode::OnChanged().addListener([&notices](bool on) { notices.push_back(on); });
  DebugMode::SetCount(9);
  EXPECT_FALSE(DebugMode::IsOn());
  DebugMode::SetCount(10);
  EXPECT_TRUE(DebugMode::IsOn());
  EXPECT_EQ(log().count("Debug mode is ON"), 2) << "once from the switch, once from the counter";
  EXPECT_EQ(Stored(), 1);
  DebugMode::SetCount(10);
  EXPECT_EQ(notices, (std::vector<bool>{true, true})) << "set again, told again";
  // Any count above ten switches off, and the counter goes back to 0 with it, so turning the mode
  // on again takes the full ten steps.
  DebugMode::SetCount(12);
  EXPECT_FALSE(DebugMode::IsOn());
  EXPECT_EQ(DebugMode::Count(), 0);
  EXPECT_TRUE(log().contains("Debug mode is OFF"));
  EXPECT_EQ(Stored(), 0);
}

TEST_F(Debug, TheStoredFlagSurvivesARestartAndTheFirstFrameTellsTheListeners) {
  DebugMode::SetIsOn(true);
  // The flag was stored before the restart, and the rebuilt mode reads it. Its notice waits for
  // the first frame, so listeners added after Build() but before Step() still hear it.
  RestartWithMode();
  std::vector<bool> notices;
  auto* listener = engine::createObject("Listener")->addComponent<gunsim::DebugModeListenner>();
  int on = 0, off = 0;
  listener->debugIsOn.addPersistentListener([&on] { ++on; });
  listener->debugIsOff.addPersistentListener([&off] { ++off; });
  DebugMode::OnChanged().addListener([&notices](bool value) { notices.push_back(value); });
  Step();
  EXPECT_EQ(notices, (std::vector<bool>{true}));
  EXPECT_EQ(on, 1);
  // A switch by hand tells the listeners inside the call, so no frame is needed before the check.
  DebugMode::SetIsOn(false);
  EXPECT_EQ(off, 1);
  // The listener's object has to be gone before the mode is switched on again; on then stays at 1
  // because the component no longer passes the change to its events.
  engine::destroy(&listener->object());
  Step();
  DebugMode::SetIsOn(true);
  EXPECT_EQ(on, 1) << "a destroyed listener hears nothing";
}

TEST_F(Debug, SlowMotionAndAutoPlayFollowTheirToggles) {
  Step();
  EXPECT_FALSE(DebugMode::IsSlowMotion());
  mode->slowMotionToggle->setIsOn(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_TRUE(DebugMode::IsSlowMotion());
  mode->slowMotionToggle->setIsOn(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  mode->autoPlayToggle->setIsOn(true);
  EXPECT_TRUE(DebugMode::IsAutoPlay());
}

TEST_F(Debug, TheShowHideToggleHidesEveryButtonButItself) {
  Step();
  engine::SceneObject* panel = engine::find("DebugMode/Panel");
  // Showing gives the panel image an alpha of 0.1; hiding sets it to 0 and deactivates the other
  // toggles, while the panel object itself stays active.
  mode->showHideToggle->setIsOn(true);
  EXPECT_FLOAT_EQ(panel->getComponent<engine::Image>()->color().a, 0.1f);
  mode->showHideToggle->setIsOn(false);
  EXPECT_FLOAT_EQ(panel->getComponent<engine::Image>()->color().a, 0.f);
  EXPECT_FALSE(engine::find("DebugMode/Panel/SlowMotion")->activeSelf());
  EXPECT_FALSE(engine::find("DebugMode/Panel/AutoPlay")->activeSelf());
  EXPECT_TRUE(engine::find("DebugMode/Panel/ShowHide")->activeSelf()) << "so the panel can be shown again";
  mode->showHideToggle->setIsOn(true);
  EXPECT_TRUE(engine::find("DebugMode/Panel/AutoPlay")->activeSelf());
}

TEST_F(Debug, WithoutAnInstanceTheCounterIsZeroAndTheSwitchStillWorks) {
  engine::destroy(&mode->object());
  Step();
  // Without an instance there is no counter to hold the ten, so this neither counts nor switches
  // the mode on.
  DebugMode::SetCount(10);
  EXPECT_EQ(DebugMode::Count(), 0);
  EXPECT_FALSE(DebugMode::IsOn());
  EXPECT_FALSE(DebugMode::IsAutoPlay());
  DebugMode::SetIsOn(true);
  DebugMode::SetIsOn(false);  // there is no counter to clear
  // The 0 rather than -1 shows that the switch writes the preference even with no instance in the
  // scene.
  EXPECT_EQ(Stored(), 0);
  // Held by a Ref and not a raw pointer, so that it would read as empty if this object were the
  // one removed below.
  engine::Ref<engine::SceneObject> second(
      &engine::createObject("Second")->addComponent<DebugMode>()->object());
  EXPECT_EQ(DebugMode::Instance(), &*second->getComponent<DebugMode>());
  engine::createObject("Third")->addComponent<DebugMode>();
  // The third instance is only gone after a frame, so the lookup by name has to wait for this
  // step.
  Step();
  EXPECT_EQ(engine::find("Third"), nullptr) << "one instance: a later one removes itself";
  EXPECT_TRUE(second->keptAcrossLoads());
}

}  // namespace
