// The immediate-mode GUI on the frame: picture buttons stretched over their pixel rectangles (origin
// at the top-left corner), from a texture, a sprite made from one or a sprite's file; labels in their
// rectangles; all over the canvases and under the SDK stand-ins' screens; a texture that is gone
// draws nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "backend/gui_layer.h"
#include "engine/render/texture_sprite.h"
#include "engine/ui/gui_behaviour.h"
#include "engine/ui/immediate_gui.h"
#include "sdk/sdks.h"
#include "tests/backend/backend_fixture.h"

namespace backend_test {
namespace {

const Color kRed = Color::rgba8(255, 0, 0), kBlue = Color::rgba8(0, 0, 255), kGrey = Color::rgba8(90, 90, 90),
            kBlack = Color::black();

struct ScriptedGui : engine::GuiBehaviour {
  std::function<void(engine::ImmediateGui&)> draw;
  void onGui(engine::ImmediateGui& gui) override {
    if (draw) draw(gui);
  }
};

// Red on its top rows, blue on its bottom rows.
std::shared_ptr<engine::Texture> twoBands(const std::string& name) {
  auto texture = std::make_shared<engine::Texture>(4, 4, name);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->setPixel(x, y, y < 2 ? kRed : kBlue);
  return texture;
}

class GuiLayerTest : public BackendFixture {
 protected:
  void gui(std::function<void(engine::ImmediateGui&)> draw) {
    world().createObject("Gui")->addComponent<ScriptedGui>()->draw = std::move(draw);
  }
  // Pixels in the rectangle (from the top-left) that are not `colour`.
  int differing(Rect r, Color colour) {
    int count = 0;
    for (int y = int(r.y); y < int(r.yMax()); ++y)
      for (int x = int(r.x); x < int(r.xMax()); ++x) count += near(pixel(x, y), colour) ? 0 : 1;
    return count;
  }
};

TEST_F(GuiLayerTest, PicturesFillTheirRectanglesFromTheTopLeftCorner) {
  auto texture = twoBands("ShootImg");
  auto sprite = engine::createSprite(twoBands("ReloadImg"));
  engine::Sprite star{"test/tick", 200, 200, "ui/tick.svg"};
  gui([&](engine::ImmediateGui& g) {
    g.button({100, 200, 300, 150}, texture.get());
    g.button({500, 200, 120, 76}, sprite.get());
    g.button({700, 200, 200, 200}, &star);
  });
  Step(2);
  frame();
  // The texture's top rows at the top of its rectangle, its bottom rows at the bottom.
  EXPECT_TRUE(near(pixel(110, 210), kRed));
  EXPECT_TRUE(near(pixel(390, 340), kBlue));
  EXPECT_TRUE(near(pixel(95, 210), kBlack));
  EXPECT_TRUE(near(pixel(250, 355), kBlack));
  EXPECT_TRUE(near(pixel(560, 210), kRed));
  EXPECT_TRUE(near(pixel(560, 270), kBlue));
  EXPECT_TRUE(near(pixel(560, 280), kBlack));
  EXPECT_GT(differing({700, 200, 200, 200}, kBlack), 4000) << "the picture drawn from its file";
  EXPECT_EQ(differing({700, 410, 200, 50}, kBlack), 0);
}

TEST_F(GuiLayerTest, LabelsShowInTheirRectangleOverTheCanvases) {
  // A grey canvas image across the screen: the GUI is drawn over it.
  makeImage(makeCanvas(), "Backdrop", {0, 0, 1080, 1920}, kGrey);
  auto texture = twoBands("EnableFocusImg");
  gui([&](engine::ImmediateGui& g) {
    g.button({500, 555, 120, 75}, texture.get());
    g.label({470, 700, 250, 50}, "Current Amunition 0/10");
  });
  Step(2);
  frame();
  EXPECT_TRUE(near(pixel(560, 560), kRed));
  EXPECT_GT(differing({470, 700, 250, 50}, kGrey), 300);
  EXPECT_EQ(differing({470, 760, 250, 50}, kGrey), 0);
  EXPECT_EQ(differing({300, 700, 160, 50}, kGrey), 0);
  EXPECT_EQ(differing({720, 700, 200, 50}, kGrey), 0);

  // The label is one text command in the backend's label style, in front of the canvas's image and
  // cut to its rectangle.
  backend::DrawList list;
  presentation().composer().compose(list);
  ASSERT_GE(list.size(), 4u);
  const auto& commands = list.commands();
  const backend::DrawCommand& label = commands[commands.size() - 2];
  EXPECT_EQ(label.kind, backend::DrawKind::Text);
  EXPECT_EQ(label.text, "Current Amunition 0/10");
  EXPECT_EQ(label.style, backend::guiLabelStyle());
  EXPECT_EQ(backend::boundsOf(label.quad), (Rect{470, 700, 250, 50}));
  EXPECT_EQ(commands[commands.size() - 3].kind, backend::DrawKind::PushClip);
  EXPECT_EQ(commands[commands.size() - 3].clip, (Rect{470, 700, 250, 50}));
}

TEST_F(GuiLayerTest, TheSdkStandInsScreensCoverTheGui) {
  auto texture = twoBands("UnderTheBanner");
  gui([&](engine::ImmediateGui& g) { g.button({0, 1720, 1080, 200}, texture.get()); });
  auto banner = app().service<sdk::Sdks>().standIns().ads().createBanner(
      "ca-app-pub-3940256099942544/6300978111", sdk::AdSize::banner(), sdk::AdPosition::Bottom);
  frame();
  const Color before = pixel(970, 1920 - 70);
  banner->load({});
  Step(2);
  frame();
  // The banner's 900 x 140 pixels on the bottom edge over the GUI's picture, which shows beside it.
  EXPECT_FALSE(near(pixel(970, 1920 - 70), before));
  EXPECT_TRUE(near(pixel(40, 1920 - 30), kBlue));
}

TEST_F(GuiLayerTest, ATextureThatIsGoneDrawsNothing) {
  auto texture = twoBands("Gone");
  gui([&](engine::ImmediateGui& g) { g.button({100, 100, 200, 200}, texture.get()); });
  Step(2);
  frame();
  EXPECT_TRUE(near(pixel(150, 150), kRed));
  // Gone after the pass that listed it, before the frame is drawn.
  texture.reset();
  frame();
  EXPECT_TRUE(near(pixel(150, 150), kBlack));
}

}  // namespace
}  // namespace backend_test
