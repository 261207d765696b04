// What the scene drawer makes of the scene model: UI graphics in their places and colours (faded by
// canvas groups, clipped by scroll views), filled and raw images, labels as runs of the right size,
// meshes with their hidden faces culled, sprite renderers through the main camera, particles as soft
// round puffs, and sprites made from textures shown through their texture.
#include <gtest/gtest.h>

#include <cmath>

#include "backend/particle_puff.h"
#include "backend/scene_drawer.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen_metrics.h"
#include "engine/device/screen_service.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/backend/backend_fixture.h"

namespace backend_test {
namespace {

using backend::DrawKind;
using backend::DrawList;

const Color kRed = Color::rgba8(255, 0, 0), kBlue = Color::rgba8(0, 0, 255), kBlack = Color::black();

class SceneDrawerTest : public BackendFixture {
 protected:
  DrawList compose() {
    DrawList list;
    presentation().composer().compose(list);
    return list;
  }
  std::vector<const backend::DrawCommand*> commandsOf(const DrawList& list, DrawKind kind) {
    std::vector<const backend::DrawCommand*> out;
    for (const auto& c : list.commands())
      if (c.kind == kind) out.push_back(&c);
    return out;
  }
};

TEST_F(SceneDrawerTest, ImagesShowInTheirPlacesFadedByTheirGroup) {
  auto* canvas = makeCanvas();
  makeImage(canvas, "Red", {100, 100, 200, 100}, kRed);  // lower-left corner 100 px up from the bottom
  auto* faded = makeImage(canvas, "Faded", {500, 100, 200, 100}, kBlue);
  faded->object().addComponent<engine::CanvasGroup>()->setAlpha(0.5f);
  Step();
  frame();
  EXPECT_TRUE(near(pixel(200, 1920 - 150), kRed));
  EXPECT_TRUE(near(pixel(90, 1920 - 150), kBlack));
  EXPECT_TRUE(near(pixel(200, 1920 - 210), kBlack));
  EXPECT_TRUE(near(pixel(600, 1920 - 150), Color::rgba8(0, 0, 128), 4.f / 255.f));
}

TEST_F(SceneDrawerTest, ScrollViewsClipTheirContent) {
  auto* canvas = makeCanvas();
  auto* view = makeRect(canvas, "View", {100, 100, 400, 400});
  view->object().addComponent<engine::Image>()->setColor(kBlack);
  auto* content = makeRect(&view->object(), "Content", {0, 0, 400, 1200});
  content->object().addComponent<engine::Image>()->setColor(kRed);
  auto* scroll = view->object().addComponent<engine::ScrollRect>();
  scroll->setContent(content);
  Step();
  frame();
  EXPECT_TRUE(near(pixel(300, 1920 - 300), kRed));
  EXPECT_TRUE(near(pixel(300, 1920 - 700), kBlack));  // the content goes on above the view, unseen
}

TEST_F(SceneDrawerTest, FilledAndRawImagesShowTheirPart) {
  auto* canvas = makeCanvas();
  auto* fill = makeImage(canvas, "Fill", {0, 0, 400, 100}, kRed);
  fill->setType(engine::ImageType::Filled);
  fill->setFillMethod(engine::FillMethod::Horizontal);
  fill->setFillAmount(0.25f);
  // A texture red on its top rows and blue on its bottom rows; the uv rectangle counts from the bottom.
  engine::Texture texture(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture.setPixel(x, y, y < 2 ? kRed : kBlue);
  auto* raw = makeRect(canvas, "Raw", {500, 0, 200, 200})->object().addComponent<engine::RawImage>();
  raw->setTexture(&texture);
  raw->setUvRect({0, 0, 1, 0.5f});
  Step();
  frame();
  EXPECT_TRUE(near(pixel(50, 1920 - 50), kRed));
  EXPECT_TRUE(near(pixel(150, 1920 - 50), kBlack));
  EXPECT_TRUE(near(pixel(600, 1920 - 100), kBlue));
}

TEST(FillPolygon, CoversTheShareOfTheRectangleItsAmountSays) {
  using engine::FillMethod;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    float share;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.3f, true, 0.3f},  {FillMethod::Vertical, 1, 0.6f, true, 0.6f},
      {FillMethod::Radial360, 0, 0.25f, true, 0.25f}, {FillMethod::Radial360, 2, 0.5f, false, 0.5f},
      {FillMethod::Radial360, 1, 0.75f, true, 0.75f}, {FillMethod::Radial360, 3, 1.f, true, 1.f},
      {FillMethod::Radial180, 0, 0.5f, true, 0.5f},   {FillMethod::Radial90, 2, 0.5f, false, 0.5f},
      {FillMethod::Radial90, 0, 1.f, true, 1.f},      {FillMethod::Radial360, 0, 0.f, true, 0.f},
  };
  Rect square{10, 20, 100, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.method) * 1000 + c.origin * 100 + int(c.amount * 100));
    auto poly = backend::fillPolygon(square, c.method, c.origin, c.amount, c.clockwise);
    double area = 0;
    if (c.method == FillMethod::Horizontal || c.method == FillMethod::Vertical) {
      area = double(poly[2].x - poly[0].x) * double(poly[2].y - poly[0].y);
    } else {
      for (size_t i = 1; i + 1 < poly.size(); ++i) {
        Vec2 a = poly[i] - poly[0], b = poly[i + 1] - poly[0];
        area += std::fabs(double(a.x) * b.y - double(a.y) * b.x) / 2;
      }
    }
    EXPECT_NEAR(area / 10000.0, c.share, 1e-3);
  }
  // A quarter turn from the bottom, clockwise, is the lower-left quarter.
  auto quarter = backend::fillPolygon(square, FillMethod::Radial360, 0, 0.25f, true);
  for (Vec2 p : quarter) {
    EXPECT_LE(p.x, 60.01f);
    EXPECT_LE(p.y, 70.01f);
  }
}

TEST_F(SceneDrawerTest, LabelsBecomeRunsScaledWithTheCanvas) {
  // A half-size screen: the scaler halves everything, so a 40-unit label is drawn 20 pixels high.
  app().service<engine::ScreenService>().setPortraitSize(540, 960);
  auto* canvas = makeCanvas();
  auto* text = makeRect(canvas, "Label", {0, 0, 1000, 200})->object().addComponent<engine::Text>();
  text->setText("Score <b>12</b>");
  text->setFontSize(40);
  Step();
  DrawList list = compose();
  EXPECT_EQ(list.width(), 540);
  auto runs = commandsOf(list, DrawKind::TextRun);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]->text, "Score ");
  EXPECT_FALSE(runs[0]->style.bold);
  EXPECT_EQ(runs[1]->text, "12");
  EXPECT_TRUE(runs[1]->style.bold);
  EXPECT_NEAR(runs[0]->style.fontSize, 20.f, 0.01f);
  // The second run starts where the first ends, on the same line.
  EXPECT_GT(runs[1]->quad[0].x, runs[0]->quad[0].x + 50);
  EXPECT_NEAR(runs[1]->quad[0].y, runs[0]->quad[0].y, 0.5f);
}

TEST_F(SceneDrawerTest, ABoxSeenFaceOnShowsOneFaceAndSpritesFollowTheMainCamera) {
  auto* eye = world().createObject("Main Camera");
  eye->setTag(engine::kMainCameraTag);
  eye->transform().setPosition({0, 0, -10});
  eye->addComponent<engine::Camera>()->setBackgroundColor(kBlue);
  auto* box = world().createObject("Box");
  auto* mesh = box->addComponent<engine::MeshRenderer>();
  mesh->setMesh(std::make_shared<engine::Mesh>(engine::Mesh::box({2, 2, 2})));
  mesh->setSharedMaterial(std::make_shared<engine::Material>("Red", kRed));
  engine::Sprite sprite{"Badge", 100, 100, "no/such/badge.png"};
  auto* badge = world().createObject("Badge");
  badge->transform().setPosition({0, 0, -5});
  badge->addComponent<engine::SpriteRenderer>()->setSprite(&sprite);
  Step();
  DrawList list = compose();
  auto triangles = commandsOf(list, DrawKind::Triangles);
  ASSERT_EQ(triangles.size(), 1u);
  EXPECT_EQ(triangles[0]->vertices.size(), 6u);  // the near face: two triangles
  auto images = commandsOf(list, DrawKind::Image);
  ASSERT_EQ(images.size(), 1u);
  Rect b = backend::boundsOf(images[0]->quad);
  EXPECT_NEAR(b.center().x, 540, 1);
  EXPECT_NEAR(b.center().y, 960, 1);
  frame();
  EXPECT_TRUE(near(pixel(20, 20), kBlue));  // the camera's background
}

TEST_F(SceneDrawerTest, ParticlesAreSoftRoundPuffsOfTheirColourFacingTheCamera) {
  auto* eye = world().createObject("Main Camera");
  eye->setTag(engine::kMainCameraTag);
  eye->transform().setPosition({0, 0, -10});
  eye->addComponent<engine::Camera>()->setBackgroundColor(kBlue);
  auto* smoke = world().createObject("Smoke")->addComponent<engine::ParticleSystem>();
  smoke->setStartSpeed(0);
  smoke->setStartSize(1);
  smoke->setStartRotation(30);  // a turn must not show: the puff is round
  smoke->setStartColor(kRed);
  smoke->setRateOverTime(0);
  smoke->setBursts({{0, 1}});
  smoke->play();
  Step(2);
  ASSERT_EQ(smoke->particleCount(), 1);
  DrawList list = compose();
  std::vector<Rect> puffs;
  for (auto* c : commandsOf(list, DrawKind::Image))
    if (c->image == backend::particlePuff() && c->color == kRed) puffs.push_back(backend::boundsOf(c->quad));
  ASSERT_EQ(puffs.size(), 1u);
  const Rect b = puffs[0];
  EXPECT_NEAR(b.center().x, 540, 1);
  EXPECT_NEAR(b.center().y, 960, 1);
  // One unit at 10 units from a 60-degree camera: 1920 / (2 * 10 * tan 30) pixels.
  EXPECT_NEAR(b.width, 1920 / (20 * std::tan(30 * engine::kDegToRad)), 2);
  EXPECT_NEAR(b.height, b.width, 0.01);

  frame();
  const float r = b.width / 2;
  EXPECT_TRUE(near(pixel(540, 960), kRed, 6.f / 255.f)) << "the centre shows the particle's colour";
  for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
    SCOPED_TRACE(testing::Message() << "corner " << dx << "," << dy);
    EXPECT_TRUE(near(pixel(int(540 + dx * 0.9f * r), int(960 + dy * 0.9f * r)), kBlue))
        << "the corners of its square show the background";
  }
  // Most of the way out the puff is part particle, part background: its edge is soft, not a cut-out.
  const Color rim = pixel(int(540 + 0.7f * r), 960);
  EXPECT_GT(rim.r, 0.2f);
  EXPECT_GT(rim.b, 0.2f);
}

TEST(ParticlePuffTest, OpacityFallsFromTheCentreToNothingAtTheRim) {
  EXPECT_FLOAT_EQ(backend::puffAlpha(0), 1);
  EXPECT_FLOAT_EQ(backend::puffAlpha(1), 0) << "a step at the rim would show the square's edge";
  EXPECT_FLOAT_EQ(backend::puffAlpha(1.5f), 0);
  for (float radius = 0.05f; radius <= 1; radius += 0.05f)
    EXPECT_LE(backend::puffAlpha(radius), backend::puffAlpha(radius - 0.05f)) << radius;
}

// A picture that arrived as a texture: red on its top rows, blue on its bottom rows.
std::shared_ptr<engine::Texture> twoBandTexture(const std::string& name) {
  auto texture = std::make_shared<engine::Texture>(8, 8, name);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) texture->setPixel(x, y, y < 4 ? kRed : kBlue);
  return texture;
}

TEST_F(SceneDrawerTest, SpritesMadeFromTexturesShowTheTexturesPixels) {
  auto* canvas = makeCanvas();
  auto texture = twoBandTexture("adImageTexture");
  // Simple, sliced (no borders) and a horizontal fill of half: all drawn from the texture.
  auto* simple = makeImage(canvas, "Simple", {100, 100, 200, 200}, Color::white());
  simple->setSprite(engine::createSprite(texture));
  auto* sliced = makeImage(canvas, "Sliced", {400, 100, 200, 200}, Color::white());
  sliced->setSprite(engine::createSprite(texture));
  sliced->setType(engine::ImageType::Sliced);
  auto* filled = makeImage(canvas, "Filled", {700, 100, 200, 200}, Color::white());
  filled->setSprite(engine::createSprite(texture));
  filled->setType(engine::ImageType::Filled);
  filled->setFillMethod(engine::FillMethod::Horizontal);
  filled->setFillAmount(0.5f);
  Step();
  frame();
  for (int left : {100, 400, 700}) {
    SCOPED_TRACE(left);
    EXPECT_TRUE(near(pixel(left + 50, 1920 - 250), kRed));   // the texture's top rows at the top
    EXPECT_TRUE(near(pixel(left + 50, 1920 - 150), kBlue));  // and its bottom rows below
  }
  EXPECT_TRUE(near(pixel(850, 1920 - 250), kBlack)) << "the fill stops half-way";

  // A change of the texture's content shows in the next frame; the sprite keeps the texture alive.
  texture->fill(Color::rgba8(0, 255, 0));
  texture.reset();
  Step();
  frame();
  EXPECT_TRUE(near(pixel(150, 1920 - 250), Color::rgba8(0, 255, 0)));
}

TEST_F(SceneDrawerTest, ASpriteRendererShowsASpriteMadeFromATexture) {
  auto* eye = world().createObject("Main Camera");
  eye->setTag(engine::kMainCameraTag);
  eye->transform().setPosition({0, 0, -10});
  auto* camera = eye->addComponent<engine::Camera>();
  camera->setOrthographic(true);
  camera->setBackgroundColor(kBlack);
  auto sprite = engine::createSprite(twoBandTexture("picture"));  // 8 px: 0.08 units
  auto* picture = world().createObject("Picture");
  picture->transform().setLocalScale({25, 25, 1});  // 2 units across: 384 px on a 5-unit camera
  picture->addComponent<engine::SpriteRenderer>()->setSprite(sprite.get());
  Step();
  frame();
  EXPECT_TRUE(near(pixel(540, 960 - 100), kRed));
  EXPECT_TRUE(near(pixel(540, 960 + 100), kBlue));
  EXPECT_TRUE(near(pixel(540 + 250, 960), kBlack));
}

}  // namespace
}  // namespace backend_test
