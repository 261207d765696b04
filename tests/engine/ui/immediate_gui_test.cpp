// The immediate-mode GUI: buttons answering scripted taps at their pixel rectangles (measured from the
// top-left corner), one control per event, the draw list of the repaint pass, and which behaviours
// take part in the passes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/gui_behaviour.h"
#include "engine/ui/immediate_gui.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

using engine::GuiDrawKind;
using engine::GuiEventType;
using engine::ImmediateGui;
using engine::Rect;
using engine::Vec2;

constexpr float kScreenHeight = 1920;

// A screen point (bottom-left origin, y up) at GUI pixel (x, y) from the top-left corner.
Vec2 screenAt(float x, float y) { return {x, kScreenHeight - y}; }

// A panel with a switch and an action button that swap pictures, and a counter label: each pass
// draws the buttons its state calls for, in the order a sample weapon panel does.
class PanelGui : public engine::GuiBehaviour {
 public:
  const engine::Sprite* onPicture = nullptr;
  const engine::Sprite* offPicture = nullptr;
  engine::Texture* actionPicture = nullptr;
  engine::Texture* refillPicture = nullptr;
  bool switchOn = false;
  int count = 0;
  int switchClicks = 0;
  std::vector<GuiEventType> passes;

  void onGui(ImmediateGui& gui) override {
    passes.push_back(gui.currentEvent().type);
    if (!switchOn && gui.button({500, 555, 120, 75}, offPicture)) ++switchClicks, switchOn = true;
    if (switchOn && gui.button({500, 555, 120, 75}, onPicture)) ++switchClicks, switchOn = false;
    if (count > 0 && gui.button({630, 555, 120, 75}, actionPicture)) --count;
    if (count <= 0 && gui.button({630, 555, 120, 75}, refillPicture)) count = 3;
    gui.label({470, 585, 250, 50}, "Count " + std::to_string(count) + "/3");
  }
};

// Runs a function in each pass.
class ProbeGui : public engine::GuiBehaviour {
 public:
  std::function<void(ImmediateGui&)> body;
  void onGui(ImmediateGui& gui) override {
    if (body) body(gui);
  }
};

class ImmediateGuiTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    driver = std::make_unique<testing_support::UiDriver>(app());
    panel = world().createObject("Sample")->addComponent<PanelGui>();
    panel->actionPicture = &actionTexture;
    panel->refillPicture = &refillTexture;
    offSprite.name = "FocusOff";
    onSprite.name = "FocusOn";
    panel->offPicture = &offSprite;
    panel->onPicture = &onSprite;
  }
  void TearDown() override {
    driver.reset();
    AppFixture::TearDown();
  }
  ImmediateGui& gui() { return ImmediateGui::current(); }

  std::unique_ptr<testing_support::UiDriver> driver;
  PanelGui* panel = nullptr;
  engine::Texture actionTexture{8, 8, "Action"};
  engine::Texture refillTexture{8, 8, "Refill"};
  engine::Sprite offSprite, onSprite;
};

TEST_F(ImmediateGuiTest, AButtonClicksOnlyWhenPressAndReleaseLandInItsRectangle) {
  struct Case {
    const char* what;
    Vec2 press, release;
    bool refilled;
  };
  const Case cases[] = {
      {"tap in the middle", screenAt(690, 592), screenAt(690, 592), true},
      {"tap on the corner pixel", screenAt(630, 555), screenAt(630, 555), true},
      {"tap just below the rectangle", screenAt(690, 631), screenAt(690, 631), false},
      // y is measured from the top: the same pixel measured from the bottom misses.
      {"tap at the rectangle mirrored top to bottom", {690, 592}, {690, 592}, false},
      {"pressed inside, released outside", screenAt(690, 592), screenAt(690, 700), false},
      {"pressed outside, released inside", screenAt(690, 700), screenAt(690, 592), false},
      {"pressed on the neighbour button, released here", screenAt(560, 592), screenAt(690, 592), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel->count = 0;
    panel->switchOn = false;
    panel->switchClicks = 0;
    driver->PressAt(c.press);
    if (c.release.x != c.press.x || c.release.y != c.press.y) driver->MoveTo(c.release);
    driver->Release();
    EXPECT_EQ(panel->count, c.refilled ? 3 : 0);
    EXPECT_EQ(panel->switchClicks, 0);
  }
}

TEST_F(ImmediateGuiTest, TheFirstControlToTakeAnEventUsesItUp) {
  // The switch's click turns it on inside the pass; the "on" button drawn next in the same place must
  // not take the same release and turn it off again.
  driver->TapAt(screenAt(560, 590));
  EXPECT_TRUE(panel->switchOn);
  EXPECT_EQ(panel->switchClicks, 1);
  driver->TapAt(screenAt(560, 590));
  EXPECT_FALSE(panel->switchOn);
  EXPECT_EQ(panel->switchClicks, 2);

  // The event is used up across behaviours too: a second panel over the same spot, made later, sees
  // the press as used.
  auto* later = world().createObject("Later")->addComponent<ProbeGui>();
  std::vector<GuiEventType> seen;
  later->body = [&](ImmediateGui& g) {
    seen.push_back(g.currentEvent().type);
    EXPECT_FALSE(g.button({500, 555, 120, 75}, &actionTexture));
  };
  driver->TapAt(screenAt(560, 590));
  EXPECT_TRUE(panel->switchOn);
  EXPECT_EQ(seen, (std::vector<GuiEventType>{GuiEventType::Used, GuiEventType::Repaint, GuiEventType::Used,
                                             GuiEventType::Repaint}));
}

TEST_F(ImmediateGuiTest, PassesFollowThePrimaryPointerAndACancelledTouchDoesNotClick) {
  Step();
  EXPECT_EQ(panel->passes, (std::vector<GuiEventType>{GuiEventType::Repaint}));
  panel->passes.clear();
  driver->PressAt(screenAt(690, 592));
  driver->Release();
  EXPECT_EQ(panel->passes, (std::vector<GuiEventType>{GuiEventType::MouseDown, GuiEventType::Repaint,
                                                      GuiEventType::MouseUp, GuiEventType::Repaint}));
  EXPECT_EQ(panel->count, 3);

  // Another finger is not the pointer; a cancelled press ends without a click, and the next tap
  // elsewhere does not finish it.
  panel->passes.clear();
  driver->TapAt(screenAt(690, 592), 1);
  EXPECT_EQ(panel->passes, (std::vector<GuiEventType>{GuiEventType::Repaint, GuiEventType::Repaint}));
  driver->PressAt(screenAt(690, 592));
  app().service<engine::Input>().cancelFinger(0);
  Step();
  EXPECT_EQ(panel->count, 3);
  driver->PressAt(screenAt(100, 100));
  driver->MoveTo(screenAt(690, 592));
  driver->Release();
  EXPECT_EQ(panel->count, 3);
}

TEST_F(ImmediateGuiTest, TheRepaintPassMakesTheDrawListInCallOrder) {
  Step();
  const auto& list = gui().drawList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, GuiDrawKind::Picture);
  ASSERT_TRUE(list[0].sprite.has_value());
  EXPECT_EQ(list[0].sprite->name, offSprite.name);
  EXPECT_EQ(list[0].rect, (Rect{500, 555, 120, 75}));
  EXPECT_EQ(list[1].kind, GuiDrawKind::Picture);
  EXPECT_EQ(list[1].texture.get(), &refillTexture);
  EXPECT_EQ(list[1].rect, (Rect{630, 555, 120, 75}));
  EXPECT_EQ(list[2].kind, GuiDrawKind::Label);
  EXPECT_EQ(list[2].text, "Count 0/3");
  EXPECT_EQ(list[2].rect, (Rect{470, 585, 250, 50}));

  // After a click the list shows the new state; a button without a picture draws nothing but still
  // answers.
  panel->actionPicture = nullptr;
  driver->TapAt(screenAt(690, 592));
  ASSERT_EQ(gui().drawList().size(), 2u);
  EXPECT_EQ(gui().drawList()[1].text, "Count 3/3");
  driver->TapAt(screenAt(690, 592));
  EXPECT_EQ(panel->count, 2);
}

TEST_F(ImmediateGuiTest, OnlyEnabledBehavioursOnActiveObjectsTakePartAndAThrowIsContained) {
  auto* thrower = world().createObject("Thrower")->addComponent<ProbeGui>();
  thrower->body = [](ImmediateGui&) { throw std::runtime_error("broken panel"); };
  // Made after the thrower, this one still gets every pass: a failing behaviour ends only its call.
  int afterPasses = 0;
  world().createObject("After")->addComponent<ProbeGui>()->body = [&](ImmediateGui&) { ++afterPasses; };
  panel->setEnabled(false);
  driver->TapAt(screenAt(690, 592));
  EXPECT_EQ(panel->count, 0);
  EXPECT_TRUE(panel->passes.empty());
  EXPECT_EQ(afterPasses, 4);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 4);

  panel->setEnabled(true);
  panel->object().setActive(false);
  Step();
  EXPECT_TRUE(panel->passes.empty());
  panel->object().setActive(true);
  driver->TapAt(screenAt(690, 592));
  EXPECT_EQ(panel->count, 3);

  engine::destroy(&panel->object());
  Step(2);
  ASSERT_EQ(gui().drawList().size(), 0u);
}

TEST_F(ImmediateGuiTest, ABehaviourMadeDuringAFrameJoinsAfterItsFirstFrameCall) {
  // Made in a per-frame call, after this frame's first-frame calls: its onStart comes next frame, and
  // so do its passes.
  struct Late : engine::GuiBehaviour {
    bool started = false;
    int passes = 0, passesBeforeStart = 0;
    void onStart() override { started = true; }
    void onGui(ImmediateGui&) override {
      ++passes;
      if (!started) ++passesBeforeStart;
    }
  };
  struct Spawner : engine::Component {
    Late* made = nullptr;
    void onUpdate() override {
      if (!made) made = object().world().createObject("Late")->addComponent<Late>();
    }
  };
  auto* spawner = world().createObject("Spawner")->addComponent<Spawner>();
  Step();
  ASSERT_TRUE(spawner->made);
  EXPECT_EQ(spawner->made->passes, 0);
  Step();
  EXPECT_EQ(spawner->made->passes, 1);
  EXPECT_EQ(spawner->made->passesBeforeStart, 0);
}

TEST_F(ImmediateGuiTest, CallsOutsideAPassDoNothing) {
  EXPECT_FALSE(gui().button({0, 0, 10, 10}, &actionTexture));
  gui().label({0, 0, 10, 10}, "stray");
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 2);
  Step();
  EXPECT_EQ(gui().drawList().size(), 3u);
}

}  // namespace
