// Render targets, bilinear scaling, read-back and PNG encoding.
#include <gtest/gtest.h>

#include <png.h>
#include <algorithm>
#include <utility>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/png_encoder.h"
#include "engine/render/render_target.h"
#include "engine/render/texture_ops.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Decodes PNG bytes back into RGBA rows, to check what the encoder wrote.
std::unique_ptr<Texture> decode(const std::vector<uint8_t>& bytes) {
  png_image image;
  // libpng expects the struct zeroed, with the version set, before the read begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  image.format = PNG_FORMAT_RGBA;
  auto out = std::make_unique<Texture>(int(image.width), int(image.height));
  // A row stride of 0 means tightly packed rows, which fits a buffer of width * height * 4 bytes.
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, out->pixels().data(), 0, nullptr));
  return out;
}

class Textures : public testing_support::AppFixture {};

TEST_F(Textures, BilinearBlitScalesUpAndDown) {
  Texture src(2, 1);
  src.setPixel(0, 0, Color::rgba8(0, 0, 0));
  src.setPixel(1, 0, Color::rgba8(200, 100, 40));
  Texture wide(4, 1);
  blitBilinear(src, wide);
  // Pixel centres of the 4-wide row fall at 0, 0.25, 0.75 and 1 of the way between the two pixels.
  const int expected[4] = {0, 50, 150, 200};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(wide.pixel(x, 0)[0], expected[x]) << x;
  EXPECT_EQ(wide.pixel(3, 0)[2], 40);

  Texture narrow(1, 1);
  blitBilinear(src, narrow);
  // The single centre falls midway between the two pixels: (0 + 200) / 2 = 100.
  EXPECT_EQ(narrow.pixel(0, 0)[0], 100);
  EXPECT_EQ(narrow.pixel(0, 0)[3], 255);
}

TEST_F(Textures, BilinearBlitStaysWithinOneOfTheExactMixAtAnySize) {
  Texture src(37, 23);
  uint32_t state = 12345;
  // A fixed seed gives the same noise on every run. The top byte is used because the low bits of
  // such a generator repeat quickly.
  for (uint8_t& byte : src.pixels()) byte = uint8_t((state = state * 1103515245u + 12345u) >> 24);
  // The sizes cover shrinking one axis while growing the other, both ways round, then a single
  // pixel and an unchanged size.
  for (auto [w, h] : {std::pair{19, 41}, std::pair{60, 11}, std::pair{1, 1}, std::pair{37, 23}}) {
    Texture dst(w, h);
    blitBilinear(src, dst);
    const float sx = 37.f / float(w), sy = 23.f / float(h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Maps the centre of a target pixel into source pixels. At width 60, x = 0 gives 0.5 * 37
        // / 60 - 0.5 = -0.19, which is clamped to the edge pixel.
        const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.f, 36.f),
                    fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.f, 22.f);
        const int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, 36), y1 = std::min(y0 + 1, 22);
        const float tx = fx - float(x0), ty = fy - float(y0);
        for (int c = 0; c < 4; ++c) {
          const float top = src.pixel(x0, y0)[c] + (src.pixel(x1, y0)[c] - src.pixel(x0, y0)[c]) * tx;
          const float bottom = src.pixel(x0, y1)[c] + (src.pixel(x1, y1)[c] - src.pixel(x0, y1)[c]) * tx;
          // Allows a whole level of difference for rounding in the blit, plus a little for float
          // error here.
          ASSERT_NEAR(dst.pixel(x, y)[c], top + (bottom - top) * ty, 1.01f)
              << w << "x" << h << " at " << x << "," << y;
        }
      }
  }
}

TEST_F(Textures, ReadBackFromTheActiveTarget) {
  Texture dst(4, 4);
  EXPECT_FALSE(readPixels(dst, {0, 0, 4, 4}, 0, 0));
  EXPECT_TRUE(log().contains(LogLevel::Error, "readPixels: no render target is active"));

  Texture picture(2, 2);
  picture.fill(Color::rgba8(10, 20, 30));
  RenderTarget target(8, 8, 32);
  blit(picture, target);
  EXPECT_EQ(target.colour().getPixel(7, 7), Color::rgba8(10, 20, 30));
  target.colour().setPixel(0, 0, Color::rgba8(255, 0, 0));
  RenderTarget::setActive(&target);
  // Starting at 1,1 only 3 x 3 pixels fit. Row and column 0 stay clear, and target pixel 0,0, the
  // red one, lands on 1,1.
  ASSERT_TRUE(readPixels(dst, {0, 0, 8, 8}, 1, 1));  // clipped to the destination
  EXPECT_EQ(dst.getPixel(0, 0), Color::clear());
  EXPECT_EQ(dst.getPixel(1, 1), Color::rgba8(255, 0, 0));
  EXPECT_EQ(dst.getPixel(3, 3), Color::rgba8(10, 20, 30));
}

TEST_F(Textures, DestroyedTargetIsNoLongerActive) {
  {
    RenderTarget target(4, 4);
    RenderTarget::setActive(&target);
    EXPECT_EQ(RenderTarget::active(), &target);
  }
  // The destructor has to clear the active pointer, which would otherwise refer to a dead local.
  EXPECT_EQ(RenderTarget::active(), nullptr);
}

TEST_F(Textures, PngRoundTrip) {
  Texture texture(3, 2);
  texture.setPixel(0, 0, Color::rgba8(255, 0, 0));
  texture.setPixel(2, 1, Color::rgba8(0, 0, 255, 128));
  std::vector<uint8_t> bytes = encodePng(texture);
  // The signature comparison below reads 8 bytes, so the length is checked first.
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
  auto back = decode(bytes);
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  // Compares whole buffers, so the half-transparent pixel must keep its colour and alpha
  // unchanged, and the pixels not set above must match too.
  EXPECT_EQ(back->pixels(), texture.pixels());
}

}  // namespace
