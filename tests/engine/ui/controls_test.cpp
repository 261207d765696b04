// Controls and graphics: event handler lists, toggles, sliders, scroll positions, images and the
// draw list a renderer reads.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

using engine::UiEvent;

// Exercises the controls through their own calls and through simulated taps and drags, and reads
// the results back from values, rectangles and event lists. SetUp gives each test one canvas to
// build on, and the elements are placed around its centre at (540, 960), so pointer positions and
// bounds can be worked out by hand. The first two tests need no control at all: they pin down the
// UiEvent rules that onClick and onValueChanged build on.
class ControlsTest : public UiFixture {
 protected:
  // Carries only a name and a size; the tests look at no pixels.
  static engine::Sprite sprite(std::string name, int w, int h) {
    engine::Sprite s;
    s.name = std::move(name);
    s.width = w;
    s.height = h;
    return s;
  }
  // The base class has to be set up first, since makeCanvas works on what it prepares.
  void SetUp() override {
    UiFixture::SetUp();
    canvas = makeCanvas("Canvas");
  }
  engine::Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, RemoveAllListenersKeepsSceneBoundHandlers) {
  UiEvent<> click;
  std::vector<std::string> calls;
  click.addListener([&] { calls.push_back("code"); });
  click.addPersistentListener([&] { calls.push_back("scene"); });
  click.invoke();
  // The scene handler was added second and still comes first, so the order depends on the kind of
  // handler and not on when it was added.
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code"})) << "scene-bound handlers run first";
  // A screen clearing its button before wiring it, as every screen does at its first frame.
  click.removeAllListeners();
  click.addListener([&] { calls.push_back("wired"); });
  calls.clear();
  click.invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "wired"}));
  // Counts only handlers added by code; the scene-bound ones have their own count.
  EXPECT_EQ(click.listenerCount(), 1);
  EXPECT_EQ(click.persistentListenerCount(), 1);
}

// The three handlers add amounts of different size, so the sum shows which of them ran: 1 for the
// owned one, 100 for the one removed by id, and 10000 for the one added during the event.
TEST_F(ControlsTest, HandlersOfAGoneOwnerAreSkippedAndRemovalByIdWorks) {
  UiEvent<int> changed;
  int sum = 0;
  auto* owner = world().createObject("Screen")->addComponent<engine::Text>();
  changed.addListener(owner, [&](int v) { sum += v; });
  auto id = changed.addListener([&](int v) { sum += 100 * v; });
  changed.addListener([&](int) { changed.addListener([&](int) { sum += 10000; }); });
  changed.invoke(1);
  EXPECT_EQ(sum, 101) << "a handler added while the event runs waits for the next one";
  world().destroy(&owner->object());
  // Destruction takes effect with the frame, so the owner is gone only after this step.
  Step();
  changed.removeListener(id);
  sum = 0;
  changed.invoke(1);
  // The handler added by the first invoke runs once. The second invoke adds another, which waits
  // in turn; had it run at once, the sum would be 20000.
  EXPECT_EQ(sum, 10000);
}

TEST_F(ControlsTest, ButtonPressRespectsInteractable) {
  auto* button =
      makeBox(&canvas->object(), "Btn", {0, 0}, {100, 100})->object().addComponent<engine::Button>();
  int clicks = 0;
  button->onClick().addListener([&] { ++clicks; });
  button->press();
  button->setInteractable(false);
  button->press();
  EXPECT_EQ(clicks, 1);
  // Switched back on so that the inactive object is the only thing left to stop the click.
  button->setInteractable(true);
  button->object().setActive(false);
  button->press();
  EXPECT_EQ(clicks, 1) << "an inactive button does not click";
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
  auto* box = makeBox(&canvas->object(), "Flash", {0, 0}, {100, 100});
  auto* check = makeBox(&box->object(), "Check", {0, 0}, {60, 60});
  auto* toggle = box->object().addComponent<engine::Toggle>();
  toggle->setGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged().addListener([&](bool on) { seen.push_back(on); });
  Step();
  EXPECT_TRUE(toggle->isOn());
  // The centre of the canvas, where the box lies.
  ui().TapAt({540, 960});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  toggle->setIsOn(false);  // no change, no event
  // Updates the checkmark like a normal change but sends no event.
  toggle->setIsOnWithoutNotify(true);
  EXPECT_TRUE(check->enabled());
  toggle->setInteractable(false);
  ui().TapAt({540, 960});
  EXPECT_TRUE(toggle->isOn());
  // Of all the attempts only the first tap sends an event: the others were no change, a silent set
  // and a tap on a toggle that isn't interactable.
  EXPECT_EQ(seen, (std::vector<bool>{false}));
}

// The box is 1000 wide and centred on 540, so it spans x from 40 to 1040, and a pointer at 40 +
// 800 is 80 % along.
TEST_F(ControlsTest, SliderValueRangeFillAndPointer) {
  auto* back = makeBox(&canvas->object(), "Slider", {0, 0}, {1000, 40});
  auto* fillArea = world().createObject("FillArea", &back->object())->addComponent<engine::RectTransform>();
  // Stretched over the whole box with no extra size, so the fill's width is its share of 1000.
  fillArea->setAnchors({0, 0}, {1, 1});
  fillArea->setSizeDelta({0, 0});
  auto* fill = world().createObject("Fill", &fillArea->object())->addComponent<engine::RectTransform>();
  fill->setSizeDelta({0, 0});
  auto* slider = back->object().addComponent<engine::Slider>();
  slider->setFillRect(fill);
  std::vector<float> seen;
  slider->onValueChanged().addListener([&](float v) { seen.push_back(v); });

  slider->setValue(1.7f);
  // Held to the range, 0 to 1 at this point; the event also carries 1 and not 1.7.
  EXPECT_EQ(slider->value(), 1);
  slider->setValue(0.25f);
  EXPECT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_NEAR(fill->size().x, 250, 1e-3f);
  slider->setValueWithoutNotify(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{1, 0.25f}));

  slider->setMaxValue(10);
  // From here the range is 0 to 10 in whole steps, so 3.4 becomes 3 and its normalized value 3 /
  // 10.
  slider->setWholeNumbers(true);
  slider->setValue(3.4f);
  EXPECT_EQ(slider->value(), 3);
  EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6f);

  Step();
  ui().PressAt({40 + 800, 960});  // 80 % along
  EXPECT_EQ(slider->value(), 8);
  ui().MoveTo({40 + 100, 960});
  // 150 of 1000 is 1.5 on the range of 10, which rounds up to 2. The move before it shows that the
  // value follows the pointer while it is held.
  ui().MoveTo({40 + 150, 960});
  ui().Release();
  EXPECT_EQ(slider->value(), 2) << "15 % rounds to 2 of 10";
  slider->setDirection(engine::SliderDirection::RightToLeft);
  // The value 2 of 10 now fills the right-hand fifth, from 0.8 to 1.
  EXPECT_NEAR(fill->anchorMin().x, 0.8f, 1e-6f);
}

// The part of the content that doesn't fit is 1500 - 500 = 1000 wide and 2500 - 500 = 2000 high,
// and positions are fractions of that. Horizontal 0 is the left edge, but vertical 1 is the top,
// so content at rest in its corner reads 0 and 1.
TEST_F(ControlsTest, ScrollPositionsCanBeReadSetAndClampedByTheCaller) {
  auto* view = makeBox(&canvas->object(), "View", {0, 0}, {500, 500});
  auto* content = makeRect(&view->object(), "Content", {0, 1}, {0, 1}, {0, 0}, {1500, 2500});
  auto* scroll = view->object().addComponent<engine::ScrollRect>();
  scroll->setContent(content);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
  scroll->setHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().x, -500, 1e-3f);
  scroll->setVerticalNormalizedPosition(0);
  // Vertical 0 shows the bottom, with the content moved up by all 2000.
  EXPECT_NEAR(content->anchoredPosition().y, 2000, 1e-3f);
  // Moved past its edge (as a content placement by code may do), and clamped back by the caller.
  content->setAnchoredPosition({300, -100});
  // Reading doesn't clamp: -300 / 1000 = -0.3 across, and 1 + 100 / 2000 = 1.05 upwards. That lets
  // the caller see the overshoot and decide what to do.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), -0.3f, 1e-4f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.05f, 1e-4f);
  scroll->setHorizontalNormalizedPosition(engine::clamp01(scroll->horizontalNormalizedPosition()));
  scroll->setVerticalNormalizedPosition(engine::clamp01(scroll->verticalNormalizedPosition()));
  expectNear(content->anchoredPosition(), {0, 0});
  // Content smaller than the view: 0 at its start, 1 once it is pushed past.
  content->setSizeDelta({200, 200});
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
  content->setAnchoredPosition({-10, 0});
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(ControlsTest, ImagesSizeToTheirPictureAndKeepItsAspect) {
  app().assets().registerSprite(sprite("gun_icon", 256, 128));
  const engine::Sprite* icon = app().assets().findSprite("gun_icon");
  auto* image = makeBox(&canvas->object(), "Icon", {0, 0}, {10, 10});
  image->setSprite(icon);
  image->setNativeSize();
  EXPECT_EQ(image->rectTransform().size(), Vec2(256, 128));
  EXPECT_EQ(image->sprite(), icon);
  image->rectTransform().setSizeDelta({200, 200});
  image->setPreserveAspect(true);
  // The picture is 2:1, so in a box of 200 by 200 it is drawn 200 by 100 and centred, which puts
  // its lower edge at -50.
  EXPECT_EQ(image->drawnRect(), (engine::Rect{-100, -50, 200, 100}));
  image->setFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1);
  image->setFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0);

  auto made = std::make_shared<engine::Sprite>(sprite("native_ad", 64, 32));
  image->setSprite(made);
  std::weak_ptr<engine::Sprite> watch = made;
  // Leaves the image as the sprite's only owner, with the weak pointer to watch it without keeping
  // it alive.
  made.reset();
  ASSERT_FALSE(watch.expired()) << "a run-time sprite lives as long as the image shows it";
  // Showing another sprite gives up that last reference.
  image->setSprite(icon);
  EXPECT_TRUE(watch.expired());

  auto* raw = makeRect(&canvas->object(), "Feed", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1})
                  ->object()
                  .addComponent<engine::RawImage>();
  {
    // Lives only in this inner block, so the check after it runs with the texture destroyed while
    // the image is still there.
    engine::Texture feed(1280, 720);
    raw->setTexture(&feed);
    raw->setUvRect({0.25f, 0, 0.5f, 1});
    raw->setNativeSize();
    // The native size follows the shown part: half of 1280 in width and the full height.
    EXPECT_EQ(raw->rectTransform().size(), Vec2(640, 720));
  }
  EXPECT_EQ(raw->texture(), nullptr) << "a texture that is gone shows as none";
}

TEST_F(ControlsTest, TheDrawListRunsBackToFrontWithGroupAlphaAndClips) {
  // Its order of 5 puts this canvas in front, so its image comes last in the list although it is
  // made before the panel.
  auto* top = makeCanvas("Top", 5);
  makeBox(&top->object(), "TopImage", {0, 0}, {100, 100});
  auto* panel = makeBox(&canvas->object(), "Panel", {0, 0}, {400, 400});
  panel->object().addComponent<engine::CanvasGroup>()->setAlpha(0.5f);
  auto* label = makeRect(&panel->object(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50})
                    ->object()
                    .addComponent<engine::Text>();
  label->object().addComponent<engine::CanvasGroup>()->setAlpha(0.5f);
  const auto& items = canvases().drawList();
  // Three graphics give three items; canvases and groups add none of their own.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].graphic, panel);
  EXPECT_EQ(items[1].graphic, label);
  EXPECT_EQ(items[2].graphic->object().name(), "TopImage");
  // Nested groups multiply: 0.5 from the panel times 0.5 on the label.
  EXPECT_NEAR(items[1].groupAlpha, 0.25f, 1e-6f);
  // A box of 400 by 400 around (540, 960) starts at 540 - 200 = 340 and 960 - 200 = 760.
  EXPECT_EQ(items[0].bounds, (engine::Rect{340, 760, 400, 400}));
  EXPECT_FALSE(items[0].clipped);
}

}  // namespace
}  // namespace ui_test
