// Automatic layout: rows, columns and grids, fitters, and when layouts are rebuilt.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectTransform;

// The panel spans x 240 to 840 and y 560 to 1360 with y pointing up, so the expected positions
// start from (240, 1360) and subtract as they go down.
class LayoutTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = makeCanvas("Canvas");
    // A 600 x 800 panel whose top-left corner is at screen (240, 1360).
    panel = makeRect(&canvas->object(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 800});
  }
  // Every child starts centred on the panel, so a position found elsewhere was set by the layout
  // under test.
  RectTransform* child(const std::string& name, Vec2 size) {
    return makeRect(&panel->object(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  }
  // Screen position of a rectangle's top-left corner.
  static Vec2 topLeft(RectTransform* r) {
    // Corners run clockwise from the bottom left, which makes index 1 the top left.
    auto c = r->worldCorners();
    return {c[1].x, c[1].y};
  }

  engine::Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(LayoutTest, AColumnStacksChildrenInsideItsPaddingWithSpacing) {
  auto* a = child("A", {100, 50});
  auto* b = child("B", {200, 60});
  auto* c = child("C", {150, 40});
  auto* group = panel->object().addComponent<engine::VerticalLayoutGroup>();
  // Left 20, right 0, top 10, bottom 0: the first child starts at x 240 + 20 and y 1360 - 10.
  group->setPadding({20, 0, 10, 0});
  group->setSpacing(5);
  // With expansion on, the spare height would be shared out among the children and they would no
  // longer sit just 5 apart.
  group->setChildForceExpandHeight(false);
  group->setChildForceExpandWidth(false);
  Step();
  expectNear(topLeft(a), {260, 1350});
  expectNear(topLeft(b), {260, 1350 - 55});
  // Two children and two gaps down: 50 + 5 + 60 + 5 = 120.
  expectNear(topLeft(c), {260, 1350 - 120});
  EXPECT_EQ(b->size(), Vec2(200, 60)) << "sizes stay when the group does not control them";
  EXPECT_NEAR(group->preferredHeight(), 10 + 50 + 5 + 60 + 5 + 40, 1e-4f);
  // The widest child, 200, plus the left padding of 20.
  EXPECT_NEAR(group->preferredWidth(), 220, 1e-4f);
  EXPECT_TRUE(panel->hasLayoutGroup());

  group->setChildAlignment(engine::TextAnchor::UpperCenter);
  Step();
  // Centring uses the 580 left after the padding, not the panel's full 600, so x is 500.
  expectNear(topLeft(a), {240 + 20 + (580 - 100) / 2.f, 1350});
}

TEST_F(LayoutTest, ARowOfIconsCentredWithoutExpanding) {
  std::vector<RectTransform*> icons;
  for (int i = 0; i < 30; ++i) icons.push_back(child("Icon" + std::to_string(i), {16, 40}));
  auto* row = panel->object().addComponent<engine::HorizontalLayoutGroup>();
  row->setSpacing(4);
  row->setChildAlignment(engine::TextAnchor::MiddleCenter);
  row->setChildForceExpandWidth(false);
  row->setChildForceExpandHeight(false);
  Step();
  float total = 30 * 16 + 29 * 4;  // 596
  float left = 240 + (600 - total) / 2;
  // The row is centred vertically on y 960, so an icon 40 high has its top at 980. The left edge
  // is 240 + 2 = 242.
  expectNear(topLeft(icons[0]), {left, 960 + 20});
  expectNear(topLeft(icons[29]), {left + 29 * 20, 960 + 20});
  // Removing icons closes the gap at the next frame.
  for (int i = 0; i < 10; ++i) world().destroy(&icons[size_t(i)]->object());
  Step();
  Step();
  float total20 = 20 * 16 + 19 * 4;
  // Icon 10 is now the first in the row. The 20 left take 396, so the row starts at 240 + 102 =
  // 342.
  expectNear(topLeft(icons[10]), {240 + (600 - total20) / 2, 960 + 20});
}

TEST_F(LayoutTest, ControlledChildrenShareTheRoom) {
  auto* a = child("A", {10, 10});
  auto* b = child("B", {10, 10});
  auto* c = child("C", {10, 10});
  auto* row = panel->object().addComponent<engine::HorizontalLayoutGroup>();
  // Control lets the group set sizes, and expansion is left on, so the 10 x 10 sizes are ignored:
  // each child gets 600 / 3 = 200 wide and the full 800 high.
  row->setChildControlWidth(true);
  row->setChildControlHeight(true);
  row->setPadding({0, 0, 0, 0});
  Step();
  for (auto* r : {a, b, c}) EXPECT_EQ(r->size(), Vec2(200, 800));
  expectNear(topLeft(c), {640, 1360});
}

TEST_F(LayoutTest, AGridFillsRowsFromTheStartCorner) {
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(child("Cell" + std::to_string(i), {1, 1}));
  auto* grid = panel->object().addComponent<engine::GridLayoutGroup>();
  grid->setCellSize({100, 120});
  grid->setSpacing({10, 20});
  grid->setConstraint(engine::GridConstraint::FixedColumnCount);
  // Five cells in two columns make three rows, the last with a single cell. Steps from cell to
  // cell are 100 + 10 across and 120 + 20 down.
  grid->setConstraintCount(2);
  Step();
  expectNear(topLeft(cells[0]), {240, 1360});
  expectNear(topLeft(cells[1]), {350, 1360});
  expectNear(topLeft(cells[2]), {240, 1360 - 140});
  expectNear(topLeft(cells[4]), {240, 1360 - 280});
  EXPECT_EQ(cells[3]->size(), Vec2(100, 120));
  EXPECT_NEAR(grid->preferredHeight(), 3 * 120 + 2 * 20, 1e-4f);
  grid->setStartCorner(engine::GridCorner::UpperRight);
  // The corner alone would only mirror the cells inside a 210 wide block at the left, putting cell
  // 0 at x 350; the alignment moves the block to the right edge as well.
  grid->setChildAlignment(engine::TextAnchor::UpperRight);
  Step();
  expectNear(topLeft(cells[0]), {840 - 100, 1360});
}

TEST_F(LayoutTest, AListContentGrowsWithItsTilesThroughAContentSizeFitter) {
  // Anchored and pivoted at its top, the content grows downwards from y 1360 when the fitter
  // raises its height from 0.
  auto* content = makeRect(&panel->object(), "Content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 0});
  auto* column = content->object().addComponent<engine::VerticalLayoutGroup>();
  column->setSpacing(10);
  column->setChildForceExpandHeight(false);
  auto* fitter = content->object().addComponent<engine::ContentSizeFitter>();
  // Only the height is fitted, so the width stays 600.
  fitter->setVerticalFit(engine::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i)
    makeRect(&content->object(), "Tile" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 100});
  Step();
  EXPECT_NEAR(content->size().y, 4 * 100 + 3 * 10, 1e-3f);
  EXPECT_TRUE(content->hasContentSizeFitter());
  // Tiles added by code are laid out at the next frame, with no explicit request.
  auto* late = makeRect(&content->object(), "Late", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 100});
  Step();
  EXPECT_NEAR(content->size().y, 5 * 100 + 4 * 10, 1e-3f);
  // Four tiles with their gaps come first, 4 x 110 = 440.
  expectNear(topLeft(late), {240, 1360 - 4 * 110});
  late->object().setActive(false);
  Step();
  EXPECT_NEAR(content->size().y, 430, 1e-3f) << "an inactive tile takes no room";
}

// Adds a tile in its first update and reads where it ended up in the late update of that frame.
class TileAdder : public engine::Component {
 public:
  std::function<RectTransform*()> add;
  RectTransform* added = nullptr;
  Vec2 seenAtLateUpdate;
  void onUpdate() override {
    // Adds once only, as long as add returns an object; add must be set before the first update
    // because it is called unchecked.
    if (!added) added = add();
  }
  void onLateUpdate() override {
    if (added) seenAtLateUpdate = added->anchoredPosition();
  }
};

TEST_F(LayoutTest, WhatThePerFrameCallsAddIsLaidOutBeforeTheLateUpdate) {
  child("First", {100, 100});
  auto* column = panel->object().addComponent<engine::VerticalLayoutGroup>();
  column->setChildForceExpandHeight(false);
  column->setChildForceExpandWidth(false);
  // Settles the first tile beforehand, so the next frame has to notice the new child by itself.
  Step();
  auto* adder = world().createObject("Adder")->addComponent<TileAdder>();
  adder->add = [this] { return child("Second", {100, 100}); };
  Step();
  ASSERT_NE(adder->added, nullptr);
  // The group anchors its children to the panel's top left, so this is the tile's centre from that
  // corner: 50 across, and 100 + 50 down. A tile not yet laid out would read (0, 0).
  expectNear(adder->seenAtLateUpdate, {50, -150});
}

TEST_F(LayoutTest, ForceUpdateCanvasesLaysOutAtOnce) {
  auto* a = child("A", {100, 100});
  auto* b = child("B", {100, 100});
  auto* column = panel->object().addComponent<engine::VerticalLayoutGroup>();
  column->setChildForceExpandHeight(false);
  column->setChildForceExpandWidth(false);
  // No Step runs in this test, so the positions can come only from the forced update.
  canvases().forceUpdateCanvases();
  expectNear(topLeft(b), {240, 1260});
  auto* c = child("C", {100, 100});
  canvases().forceUpdateCanvases();
  expectNear(topLeft(c), {240, 1160});
  (void)a;
}

TEST_F(LayoutTest, GroupPassesCanRunOneAxisAtATimeAndAFitterCanRebuildNow) {
  auto* content = makeRect(&panel->object(), "Content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 0});
  auto* column = content->object().addComponent<engine::VerticalLayoutGroup>();
  column->setChildForceExpandHeight(false);
  auto* fitter = content->object().addComponent<engine::ContentSizeFitter>();
  fitter->setVerticalFit(engine::FitMode::PreferredSize);
  // Gets the pending layout done while the content is still empty, so what follows is due to the
  // direct calls.
  canvases().forceUpdateCanvases();
  auto* tile = makeRect(&content->object(), "Tile", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 70});
  // What a refresh does element by element: the group's horizontal then vertical pass, then the fitter.
  column->setLayoutHorizontal();
  column->setLayoutVertical();
  // The group's passes place the tile but leave the content's height to the fitter. The top edge
  // does not depend on that height, so the tile is already right.
  expectNear(topLeft(tile), {240, 1360});
  fitter->rebuildNow();
  EXPECT_NEAR(content->size().y, 70, 1e-3f);
}

TEST_F(LayoutTest, ALabelSizedToItsTextAndTheDirtyLayoutCallback) {
  auto* label = child("Label", {10, 10})->object().addComponent<engine::Text>();
  label->setFontSize(40);
  auto* fitter = label->object().addComponent<engine::ContentSizeFitter>();
  fitter->setHorizontalFit(engine::FitMode::PreferredSize);
  fitter->setVerticalFit(engine::FitMode::PreferredSize);
  int calls = 0;
  int id = label->registerDirtyLayoutCallback([&] {
    ++calls;
    label->setText(label->text() + "!");  // changing it again from inside runs no second round
  });
  label->setText("LEVEL 12");
  // No frame has run yet: the callback fires inside setText itself.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(label->text(), "LEVEL 12!");
  Step();
  // Fixed-width metrics: 9 characters of 0.6 em, one line of 1.2 em.
  expectNear(label->rectTransform().size(), {9 * 24, 48});
  label->unregisterDirtyLayoutCallback(id);
  // With the callback gone no "!" is added, so the width is for 7 characters, 168.
  label->setText("LEVEL 3");
  EXPECT_EQ(calls, 1);
  Step();
  expectNear(label->rectTransform().size(), {7 * 24, 48});
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
  auto* r = child("Picture", {300, 100});
  auto* fitter = r->object().addComponent<engine::AspectRatioFitter>();
  // The ratio is width over height. The checks up to the parent's resize run without a Step, so
  // each setter must resize the rectangle at once.
  fitter->setAspectRatio(2);
  fitter->setAspectMode(engine::AspectMode::WidthControlsHeight);
  EXPECT_EQ(r->size(), Vec2(300, 150));
  fitter->setAspectMode(engine::AspectMode::HeightControlsWidth);
  EXPECT_EQ(r->size(), Vec2(300, 150)) << "height 150 gives width 300 again";
  fitter->setAspectRatio(0.5f);
  // The height stays the master: 150 x 0.5 = 75.
  EXPECT_EQ(r->size(), Vec2(75, 150));
  fitter->setAspectMode(engine::AspectMode::FitInParent);  // parent 600 x 800
  // Full width would need a height of 1200, more than the parent's 800, so the height decides and
  // the width is 400.
  EXPECT_EQ(r->size(), Vec2(400, 800));
  fitter->setAspectMode(engine::AspectMode::EnvelopeParent);
  // Covering the parent takes the larger choice: full width 600 gives 1200, which is at least 800.
  EXPECT_EQ(r->size(), Vec2(600, 1200));
  // Now the height is the side that decides: width 600 would give only 1200 of the 2000 needed, so
  // the picture becomes 2000 x 0.5 = 1000 wide.
  panel->setSizeDelta({600, 2000});
  Step();
  EXPECT_EQ(r->size(), Vec2(1000, 2000)) << "follows a resized parent";
}

}  // namespace
}  // namespace ui_test
