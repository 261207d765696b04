// A fresh application with the backend's presentation on it, and one-line builders for UI elements
// on a 1080 x 1920 screen; pictures are read back from an off-screen frame.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/presentation.h"
#include "engine/core/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/app_fixture.h"

namespace backend_test {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// Colours compared in 8-bit steps, with a little room for rounding and blending.
inline bool near(Color a, Color b, float tolerance = 3.f / 255.f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A PNG file read back (rows from the top), or null when it cannot be read.
inline std::unique_ptr<engine::Texture> readPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto out = std::make_unique<engine::Texture>(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out->pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

// Pixels of two pictures of one size that differ at all.
inline int differentPixels(const engine::Texture& a, const engine::Texture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (std::memcmp(a.pixel(x, y), b.pixel(x, y), 4) != 0) ++count;
  return count;
}

class BackendFixture : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    presentation_ = std::make_unique<backend::Presentation>(app());
  }
  void TearDown() override {
    presentation_.reset();
    AppFixture::TearDown();
  }

  backend::Presentation& presentation() { return *presentation_; }
  // The presentation goes while the application stays (as when the program shuts its window down).
  void tearDownPresentation() { presentation_.reset(); }

  // A root overlay canvas with the reference scaler.
  engine::SceneObject* makeCanvas(const std::string& name = "Canvas") {
    auto* o = world().createObject(name);
    o->addComponent<engine::RectTransform>();
    o->addComponent<engine::CanvasScaler>();
    o->addComponent<engine::Canvas>();
    return o;
  }
  // An element with its lower-left corner at `at` (canvas units from the canvas's lower-left corner).
  engine::RectTransform* makeRect(engine::SceneObject* parent, const std::string& name, Rect at) {
    auto* o = world().createObject(name, parent);
    auto* r = o->addComponent<engine::RectTransform>();
    r->setAnchors({0, 0}, {0, 0});
    r->setPivot({0, 0});
    r->setSizeDelta({at.width, at.height});
    r->setAnchoredPosition({at.x, at.y});
    return r;
  }
  engine::Image* makeImage(engine::SceneObject* parent, const std::string& name, Rect at, Color color) {
    auto* img = makeRect(parent, name, at)->object().addComponent<engine::Image>();
    img->setColor(color);
    return img;
  }

  // The frame drawn off screen; pixel (x, y) counts from the top-left corner.
  const engine::Texture& frame() {
    presentation().renderOffscreen(frame_);
    return frame_;
  }
  Color pixel(int x, int yFromTop) { return frame_.getPixel(x, yFromTop); }

 private:
  std::unique_ptr<backend::Presentation> presentation_;
  engine::Texture frame_;
};

}  // namespace backend_test
