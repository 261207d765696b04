// Colour and sprite extensions: alphas, colour texts and their failure form, shared and own materials,
// the gradient tween, and the sprite draw modes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/extensions/color_extend.h"
#include "framework/extensions/sprite_renderer_extend.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::Color;
using gunsim::ColorExtend;

class Colors : public testing_support::AppFixture {};

TEST_F(Colors, AlphaSettersKeepTheColourAndTreatNegativeAsOpaque) {
  const Color red{1, 0, 0, 0.3f};
  EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(red, -1).a, 1.f);
  EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(red, 128).a, 128.f / 255.f);
  EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(red, 0.5f).a, 0.5f);
  EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(red, -0.5f).a, 1.f);
  EXPECT_EQ(ColorExtend::SetAlpha(red, 0.5f).r, 1.f);

  auto* image = engine::createObject("Image")->addComponent<engine::Image>();
  image->setColor({0.2f, 0.4f, 0.6f, 1});
  const Color written = ColorExtend::SetAlpha(*image, 0.1f);
  EXPECT_FLOAT_EQ(image->color().a, 0.1f);
  EXPECT_FLOAT_EQ(image->color().g, 0.4f);
  EXPECT_FLOAT_EQ(written.a, 0.1f);
  auto* sprite = engine::createObject("Sprite")->addComponent<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(*sprite, 0.25f).a, 0.25f);
  EXPECT_FLOAT_EQ(ColorExtend::GetColor(*sprite).a, 0.25f);
}

TEST_F(Colors, ColourTextsAndTheirFailureForm) {
  struct Case {
    Color color;
    int alpha;
    const char* text;
  };
  for (Case c : {Case{{1, 0, 0, 1}, 255, "FF0000FF"}, Case{{0, 0.5f, 1, 1}, 128, "0080FF80"},
                 Case{{2, -1, 0.2f, 1}, 300, "FF0033FF"}, Case{{0, 0, 0, 1}, -7, "000000FF"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ColorExtend::ConverterColor(c.color, c.alpha), c.text);
  }
  EXPECT_EQ(ColorExtend::ConvertStringColor("Hi", {1, 0, 0, 1}), "<color=#FF0000FF>Hi</color>");

  EXPECT_EQ(ColorExtend::ConverterColor({std::nanf(""), 0, 0, 1}, 255), "BE0A00FF");
  EXPECT_TRUE(log().containsPrefix("RGBConverter: "));
  EXPECT_EQ(ColorExtend::ConvertStringColor("Hi", {0, std::nanf(""), 0, 1}), "<color=#BE0A00FF>Hi</color>")
      << "one '#', as for any colour";
}

TEST_F(Colors, SharedMaterialsChangeTogetherAndAnAlphaGetsItsOwnCopy) {
  auto shared = std::make_shared<engine::Material>("Shared", Color{1, 1, 1, 1});
  auto* first = engine::createObject("A")->addComponent<engine::MeshRenderer>();
  auto* second = engine::createObject("B")->addComponent<engine::MeshRenderer>();
  first->setSharedMaterial(shared);
  second->setSharedMaterial(shared);
  ColorExtend::SetColor(*first, {0, 1, 0, 1});
  EXPECT_EQ(second->sharedMaterial()->color().g, 1.f);
  EXPECT_EQ(second->sharedMaterial()->color().r, 0.f) << "both renderers changed";
  ColorExtend::SetAlpha(*first, 0.5f);
  EXPECT_TRUE(first->hasOwnMaterial());
  EXPECT_FLOAT_EQ(first->sharedMaterial()->color().a, 0.5f);
  EXPECT_FLOAT_EQ(shared->color().a, 1.f) << "the shared one is untouched";
  auto* bare = engine::createObject("C")->addComponent<engine::MeshRenderer>();
  EXPECT_NO_THROW(ColorExtend::SetColor(*bare, {1, 0, 0, 1})) << "no material: nothing to set";
}

TEST_F(Colors, DOColorWalksTheGradientOnTheRenderersOwnMaterial) {
  auto shared = std::make_shared<engine::Material>("Shared", Color{1, 1, 1, 1});
  auto* renderer = engine::createObject("Mesh")->addComponent<engine::MeshRenderer>();
  renderer->setSharedMaterial(shared);
  const engine::Gradient gradient({{{0, 0, 0, 1}, 0}, {{1, 1, 1, 1}, 1}}, {{1, 0}, {1, 1}});
  const Color first = ColorExtend::DOColor(*renderer, gradient, 1.f, 0.f, 1.f);
  EXPECT_EQ(first.r, 0.f);
  EXPECT_TRUE(renderer->hasOwnMaterial());
  Advance(0.5);
  const float midway = renderer->sharedMaterial()->color().r;
  EXPECT_GT(midway, 0.1f);
  EXPECT_LT(midway, 0.95f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().r, 1.f);
  EXPECT_FLOAT_EQ(shared->color().r, 1.f);
  EXPECT_FLOAT_EQ(shared->color().g, 1.f);
}

TEST_F(Colors, SpriteSizesSwitchTheDrawModeAsEachOperationSays) {
  using Mode = engine::SpriteDrawMode;
  struct Case {
    Mode from;
    bool wholeSize;  // SetSize, else SetSizeX
    Mode to;
  };
  for (Case c : {Case{Mode::Simple, true, Mode::Sliced}, Case{Mode::Tiled, true, Mode::Sliced},
                 Case{Mode::Sliced, true, Mode::Sliced}, Case{Mode::Simple, false, Mode::Tiled},
                 Case{Mode::Tiled, false, Mode::Tiled}, Case{Mode::Sliced, false, Mode::Sliced}}) {
    SCOPED_TRACE(testing::Message() << int(c.from) << (c.wholeSize ? " SetSize" : " SetSizeX"));
    auto* sprite = engine::createObject("Sprite")->addComponent<engine::SpriteRenderer>();
    sprite->setDrawMode(c.from);
    sprite->setSize({3, 4});
    if (c.wholeSize)
      gunsim::SpriteRendererExtend::SetSize(*sprite, 5, 6);
    else
      gunsim::SpriteRendererExtend::SetSizeX(*sprite, 5);
    EXPECT_EQ(sprite->drawMode(), c.to);
    EXPECT_EQ(sprite->size().x, 5.f);
  }
  auto* sprite = engine::createObject("Sprite")->addComponent<engine::SpriteRenderer>();
  sprite->setDrawMode(Mode::Sliced);
  sprite->setSize({3, 4});
  gunsim::SpriteRendererExtend::SetSizeY(*sprite, 9);
  EXPECT_EQ(sprite->size().x, 3.f) << "the width stays";
  EXPECT_EQ(sprite->size().y, 9.f);
}

}  // namespace
