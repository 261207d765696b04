// Painting draw lists off screen: colours, blending, rotated quads and turned pictures, clipping, scaling,
// text, raw textures whose content changes, and the placeholder of a picture that cannot be read.
#include <gtest/gtest.h>

#include <cmath>

#include "backend/offscreen_renderer.h"
#include "engine/core/log.h"
#include "tests/support/app_fixture.h"

namespace backend_test {
namespace {

using backend::DrawList;
using backend::OffscreenRenderer;
using backend::quadFromRect;
using engine::Color;

// Records shapes, pictures and text in draw lists, paints them through the off-screen renderer and
// checks pixels of the picture read back. The fixture's renderer and list are both 200 x 100, so
// list units and pixels coincide there; the scaling and turning tests make their own larger ones.
// Reading a pixel through at() paints the whole list again, so commands added or cleared since the
// last read take effect at the next one. Places where nothing should be drawn are compared with
// this background colour.
const Color kBackground = Color::rgba8(10, 20, 30);

// Leaves room for three 8-bit steps in each colour channel; alpha is not compared.
bool near(Color a, Color b) {
  const float t = 3.f / 255.f;
  return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

class PainterTest : public ::testing::Test {
 protected:
  PainterTest() : renderer_(200, 100, GUNSIM_ASSETS_DIR), list_(200, 100) {
    list_.setBackground(kBackground);
  }
  // Paints and reads back on every call, so tests that scan the whole picture paint once
  // themselves and then read picture_ directly.
  Color at(int x, int y) {
    renderer_.paint(list_);
    renderer_.readBack(picture_);
    return picture_.getPixel(x, y);
  }
  OffscreenRenderer renderer_;
  DrawList list_;
  engine::Texture picture_;
};

TEST_F(PainterTest, RectanglesBlendOverTheBackgroundAndStayInsideTheirQuads) {
  list_.fillRect(quadFromRect({10, 10, 50, 30}), Color::rgba8(255, 0, 0));
  list_.fillRect(quadFromRect({100, 10, 50, 30}), {1, 1, 1, 0.5f});
  // A diamond: its centre is covered, the corners of its bounding box are not.
  list_.fillRect({engine::Vec2{175, 50}, {195, 70}, {175, 90}, {155, 70}}, Color::rgba8(0, 255, 0));
  EXPECT_TRUE(near(at(30, 20), Color::rgba8(255, 0, 0)));
  EXPECT_TRUE(near(at(9, 20), kBackground));
  EXPECT_TRUE(near(at(61, 20), kBackground));
  // Half white over the background: 10, 20 and 30 each move halfway to 255, giving about 133, 138
  // and 143.
  EXPECT_TRUE(near(at(120, 20), Color::rgba8(133, 138, 143)));
  EXPECT_TRUE(near(at(175, 70), Color::rgba8(0, 255, 0)));
  // The diamond holds points whose x and y distances from (175, 70) add up to at most 20; here
  // they are 18 + 18 = 36.
  EXPECT_TRUE(near(at(157, 52), kBackground));
}

TEST_F(PainterTest, FlatTrianglesCoverThePixelsWhoseCentresTheyHoldInsideTheClip) {
  const Color red = Color::rgba8(255, 0, 0), blue = Color::rgba8(0, 0, 255);
  // Legs of 50 along x and y; the slanted edge is the line x + y = 70, so (20, 20) is inside and
  // (45, 45) is not.
  list_.drawTriangles({{{10, 10}, red, {}}, {{60, 10}, red, {}}, {{10, 60}, red, {}}});
  // Leaves columns 100 to 129 open, while the blue triangle reaches 180 at its top.
  list_.pushClip({100, 0, 30, 100});
  list_.drawTriangles({{{100, 10}, blue, {}}, {{180, 10}, blue, {}}, {{100, 90}, blue, {}}});
  list_.popClip();
  renderer_.paint(list_);
  renderer_.readBack(picture_);
  int reds = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      Color c = picture_.getPixel(x, y);
      if (near(c, red)) ++reds;
      if (near(c, blue)) {
        EXPECT_LT(x, 130) << "clipped at " << x << "," << y;
      }
    }
  // The allowance of 50 is one pixel for each of the 50 rows the slanted edge crosses.
  EXPECT_NEAR(reds, 50 * 50 / 2, 50) << "the triangle's area, give or take its edge";
  EXPECT_TRUE(near(picture_.getPixel(20, 20), red));
  EXPECT_TRUE(near(picture_.getPixel(45, 45), kBackground)) << "beyond the slanted edge";
  EXPECT_TRUE(near(picture_.getPixel(110, 20), blue));
}

TEST_F(PainterTest, ClipsNestAndEndWithTheirPop) {
  list_.pushClip({0, 0, 100, 100});
  list_.pushClip({50, 0, 100, 50});  // only 50..100 x 0..50 remains
  list_.fillRect(quadFromRect({0, 0, 200, 100}), Color::rgba8(255, 0, 0));
  list_.popClip();
  list_.popClip();
  // Lies outside both clips, so it shows only if the two pops really removed them.
  list_.fillRect(quadFromRect({150, 60, 40, 30}), Color::rgba8(0, 0, 255));
  EXPECT_TRUE(near(at(75, 25), Color::rgba8(255, 0, 0)));
  EXPECT_TRUE(near(at(25, 25), kBackground));
  EXPECT_TRUE(near(at(75, 75), kBackground));
  // Inside the inner clip but outside the outer one: it would be red if the second push replaced
  // the first instead of intersecting it.
  EXPECT_TRUE(near(at(120, 25), kBackground));
  EXPECT_TRUE(near(at(170, 75), Color::rgba8(0, 0, 255)));
}

TEST(PainterScale, AListIsScaledAndCentredIntoASmallerTarget) {
  // A 1080 x 1920 screen on a 270 x 480 target: a quarter of the size, no letterbox.
  OffscreenRenderer renderer(270, 480, GUNSIM_ASSETS_DIR);
  DrawList list(1080, 1920);
  list.setBackground(kBackground);
  list.fillRect(quadFromRect({400, 800, 200, 400}), Color::rgba8(255, 255, 0));
  renderer.paint(list);
  engine::Texture picture;
  renderer.readBack(picture);
  // At a quarter of the size the rectangle covers 100..150 x 200..300; the two checks after this
  // one sit just to its left and right.
  EXPECT_TRUE(near(picture.getPixel(125, 250), Color::rgba8(255, 255, 0)));
  EXPECT_TRUE(near(picture.getPixel(98, 250), kBackground));
  EXPECT_TRUE(near(picture.getPixel(152, 250), kBackground));
}

TEST_F(PainterTest, TextLandsInsideItsBox) {
  backend::TextStyle style;
  style.fontSize = 30;
  list_.drawText(quadFromRect({10, 10, 180, 40}), "Hello", style, Color::white());
  renderer_.paint(list_);
  renderer_.readBack(picture_);
  int inside = 0, outside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      // Glyph edges blended with the background count as lit too, once they differ by more than
      // the tolerance.
      bool lit = !near(picture_.getPixel(x, y), kBackground);
      bool inBox = x >= 10 && x < 190 && y >= 10 && y < 50;
      (inBox ? inside : outside) += lit;
    }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(PainterTest, ARawTextureIsUploadedAgainWhenItsContentChanges) {
  engine::Texture texture(2, 2);
  texture.fill(Color::rgba8(255, 0, 0));
  auto draw = [&] {
    list_.clear();
    // The texture's address is the same in both draws; the digest, computed afresh here, is what
    // tells the renderer that the content changed.
    list_.drawImage(quadFromRect({0, 0, 200, 100}), {nullptr, "", &texture, backend::textureDigest(texture)},
                    {0, 0, 1, 1}, Color::white());
  };
  draw();
  EXPECT_TRUE(near(at(100, 50), Color::rgba8(255, 0, 0)));
  texture.fill(Color::rgba8(0, 0, 255));
  draw();
  EXPECT_TRUE(near(at(100, 50), Color::rgba8(0, 0, 255)));
}

// Makes a 200 x 100 picture whose rows mix opaque, transparent and half see-through stretches of every
// length, each row shifted, so that runs start and end on every column.
void FillMixed(engine::Texture& texture) {
  texture.resize(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      // A cycle of 23 pixels: 9 opaque, 6 transparent, then 8 with alpha rising from 40 to 180.
      // Each row shifts it by 3, which shares no factor with 23, so a column meets every phase
      // within 23 rows.
      const int phase = (x + 3 * y) % 23;
      const uint8_t alpha = phase < 9 ? 255 : phase < 15 ? 0 : uint8_t(40 + 20 * (phase - 15));
      texture.setPixel(x, y, Color::rgba8(uint8_t(x), uint8_t(2 * y), 200, alpha));
    }
}

TEST_F(PainterTest, APictureBlendsPixelForPixelInsideAClipThatCutsItsRuns) {
  engine::Texture texture;
  FillMixed(texture);
  list_.fillRect(quadFromRect({0, 0, 200, 100}), Color::rgba8(250, 250, 0));
  // Odd edges that cut through the runs: columns 37 to 137 and rows 13 to 72 stay open, the same
  // bounds `clipped` tests below.
  list_.pushClip({37, 13, 101, 60});
  list_.drawImage(quadFromRect({0, 0, 200, 100}), {nullptr, "", &texture, backend::textureDigest(texture)},
                  {0, 0, 1, 1}, Color::white());
  list_.popClip();
  renderer_.paint(list_);
  renderer_.readBack(picture_);
  int wrong = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const bool clipped = x >= 37 && x < 138 && y >= 13 && y < 73;
      const Color under = Color::rgba8(250, 250, 0), over = texture.getPixel(x, y);
      // Source-over blending worked out by hand: a pixel with alpha 100 and blue 200 over blue 0
      // gives 200 * 100 / 255, about 78. Outside the clip the yellow fill must be untouched.
      const Color expected =
          clipped ? Color{over.r * over.a + under.r * (1 - over.a), over.g * over.a + under.g * (1 - over.a),
                          over.b * over.a + under.b * (1 - over.a), 1}
                  : under;
      // Every wrong pixel is counted, but only the first five are reported one by one, to keep a
      // failing run readable.
      if (!near(picture_.getPixel(x, y), expected) && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y;
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(PainterTest, WhatAnOpaqueCoverHidesIsSkippedButNotWhatShowsThroughItsEdge) {
  engine::Texture cover(200, 100);
  cover.fill(Color::rgba8(0, 0, 255));
  engine::Texture edged(200, 100);
  edged.fill(Color::rgba8(0, 0, 255));
  // One fully transparent column at the left edge is all that keeps this picture from being an
  // opaque cover.
  for (int y = 0; y < 100; ++y) edged.setPixel(0, y, Color::rgba8(0, 0, 255, 0));
  const Color red = Color::rgba8(255, 0, 0), blue = Color::rgba8(0, 0, 255);
  // Red fill, then the picture, then a half-white square on top. Red can show only where the
  // picture leaves the screen open, so it reveals a fill that was wrongly skipped.
  auto paint = [&](const engine::Texture& picture, engine::Rect where) {
    list_.clear();
    list_.fillRect(quadFromRect({0, 0, 200, 100}), red);
    list_.drawImage(quadFromRect(where), {nullptr, "", &picture, backend::textureDigest(picture)},
                    {0, 0, 1, 1}, Color::white());
    list_.fillRect(quadFromRect({90, 40, 20, 20}), {1, 1, 1, 0.5f});
  };
  paint(cover, {0, 0, 200, 100});
  EXPECT_TRUE(near(at(0, 50), blue));
  EXPECT_TRUE(near(at(100, 50), Color::rgba8(128, 128, 255))) << "what comes after the cover is drawn";
  // A see-through column on screen: the fill under it shows there.
  paint(edged, {0, 0, 200, 100});
  EXPECT_TRUE(near(at(0, 50), red));
  EXPECT_TRUE(near(at(1, 50), blue));
  // The same column off screen: the cover hides everything.
  paint(edged, {-2, 0, 202, 100});
  // 200 texture columns stretched over 202 pixels from x = -2 put the transparent column at about
  // -2 to -1, left of the screen.
  EXPECT_TRUE(near(at(0, 50), blue));
  // A cover that leaves a row of the screen open.
  paint(cover, {0, 1, 200, 99});
  // The cover starts at y = 1, so row 0 still needs the red fill.
  EXPECT_TRUE(near(at(50, 0), red));
  EXPECT_TRUE(near(at(50, 1), blue));
}

TEST(PainterTurned, ALargeTurnedPictureIsSampledInsideItsQuad) {
  // A gun-sized picture, left half red and right half blue, turned 10 degrees and enlarged: the size
  // at which SDL's software geometry faults.
  OffscreenRenderer renderer(1080, 1920, GUNSIM_ASSETS_DIR);
  DrawList list(1080, 1920);
  list.setBackground(kBackground);
  engine::Texture texture(1860, 900);
  texture.fill(Color::rgba8(255, 0, 0));
  for (int y = 0; y < 900; ++y)
    for (int x = 930; x < 1860; ++x) texture.setPixel(x, y, Color::rgba8(0, 0, 255));
  const float c = std::cos(10 * 3.14159265f / 180), s = std::sin(10 * 3.14159265f / 180);
  // Turns an offset from the picture's centre by 10 degrees and moves it to the screen's centre,
  // (540, 960). The quad's corners and the checked points share this mapping, so the checks can be
  // written as if the picture were upright.
  auto at = [&](float x, float y) { return engine::Vec2{540 + x * c - y * s, 960 + x * s + y * c}; };
  list.drawImage({at(-500, -250), at(500, -250), at(500, 250), at(-500, 250)},
                 {nullptr, "", &texture, backend::textureDigest(texture)}, {0, 0, 1, 1}, Color::white());
  renderer.paint(list);
  engine::Texture picture;
  renderer.readBack(picture);
  auto pixel = [&](engine::Vec2 p) { return picture.getPixel(int(p.x), int(p.y)); };
  // The colours meet at offset x = 0, so a point 250 to either side is well within one half.
  EXPECT_TRUE(near(pixel(at(-250, 0)), Color::rgba8(255, 0, 0)));
  EXPECT_TRUE(near(pixel(at(250, 0)), Color::rgba8(0, 0, 255)));
  EXPECT_TRUE(near(pixel(at(-250, 240)), Color::rgba8(255, 0, 0)));
  // Just outside the turned edges, inside their bounding box.
  EXPECT_TRUE(near(pixel(at(-250, 262)), kBackground));
  // The upright picture ends 250 above and below its centre, so an offset of 262 is 12 pixels
  // beyond the edge.
  EXPECT_TRUE(near(pixel(at(490, -262)), kBackground));
}

TEST_F(PainterTest, ASpriteThatCannotBeReadIsATintedRectangleReportedOnce) {
  // Capturing starts before the first paint, since the warning is logged while painting.
  engine::LogCapture log;
  engine::Sprite missing{"Gun_Missing", 64, 64, "no/such/picture.png"};
  list_.drawImage(quadFromRect({20, 20, 160, 60}), {&missing, missing.name}, {0, 0, 1, 1},
                  Color::rgba8(0, 200, 0));
  Color inside = at(40, 30);
  // Paints the same list again; a warning for each paint would make the count below 2.
  at(40, 30);  // a second frame
  // Loose bounds: the placeholder has to look green like its tint, but its exact shade is not
  // fixed here.
  EXPECT_GT(inside.g, 0.3f);
  EXPECT_LT(inside.r, 0.2f);
  EXPECT_TRUE(near(at(10, 10), kBackground));
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.containsPrefix("backend: sprite 'Gun_Missing' cannot be read"));
}

TEST_F(PainterTest, PngFilesAreWrittenWithTheirFolders) {
  testing_support::TempDir dir;
  list_.fillRect(quadFromRect({0, 0, 200, 100}), Color::rgba8(1, 2, 3));
  auto file = dir.path() / "a" / "b" / "shot.png";
  ASSERT_TRUE(renderer_.savePng(list_, file));
  EXPECT_GT(std::filesystem::file_size(file), 50u);
  // Begins after the successful save, so the message can only come from the failing one.
  engine::LogCapture log;
  EXPECT_FALSE(renderer_.savePng(list_, file / "x.png"));  // a folder cannot be made below a file
  EXPECT_TRUE(log.containsPrefix("backend: cannot write"));
}

}  // namespace
}  // namespace backend_test
