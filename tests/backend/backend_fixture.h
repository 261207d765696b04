// A fresh application with the backend's presentation on it, and one-line builders for UI elements
// on a 1080 x 1920 screen; pictures are read back from an off-screen frame.
#pragma once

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
