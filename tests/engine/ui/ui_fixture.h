// A UI test fixture: canvases and elements built in one line each on a 1080 x 1920 screen.
#pragma once

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace ui_test {

using engine::Vec2;
using engine::Vec3;

inline void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}
inline void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class UiFixture : public testing_support::AppFixture {
 public:
  using testing_support::AppFixture::app;
  using testing_support::AppFixture::world;

 protected:
  void SetUp() override {
    AppFixture::SetUp();
    driver_ = std::make_unique<testing_support::UiDriver>(app());
  }
  void TearDown() override {
    driver_.reset();
    AppFixture::TearDown();
  }

  testing_support::UiDriver& ui() { return *driver_; }
  engine::Input& input() { return app().service<engine::Input>(); }
  engine::CanvasManager& canvases() { return app().service<engine::CanvasManager>(); }
  engine::EventSystem& events() { return app().service<engine::EventSystem>(); }

 public:
  // A root canvas with a scaler at the reference resolution 1080 x 1920.
  engine::Canvas* makeCanvas(const std::string& name, int order = 0) {
    auto* o = world().createObject(name);
    o->addComponent<engine::RectTransform>();
    o->addComponent<engine::CanvasScaler>();
    auto* c = o->addComponent<engine::Canvas>();
    c->setSortingOrder(order);
    return c;
  }

  // An element under `parent` with point anchors at `anchor`, the pivot, position and size given.
  engine::RectTransform* makeRect(engine::SceneObject* parent, const std::string& name, Vec2 anchor,
                                  Vec2 pivot, Vec2 position, Vec2 size) {
    auto* o = world().createObject(name, parent);
    auto* r = o->addComponent<engine::RectTransform>();
    r->setAnchors(anchor, anchor);
    r->setPivot(pivot);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return r;
  }

  // The same with an image, a raycast target.
  engine::Image* makeImage(engine::SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot,
                           Vec2 position, Vec2 size) {
    auto* r = makeRect(parent, name, anchor, pivot, position, size);
    return r->object().addComponent<engine::Image>();
  }

  // A centred image filling the given size around a screen-centred position.
  engine::Image* makeBox(engine::SceneObject* parent, const std::string& name, Vec2 center, Vec2 size) {
    return makeImage(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, center, size);
  }

  // Front-most object name under a screen point, or "" when nothing is hit.
  std::string topAt(Vec2 p) {
    engine::UiRaycastHit hit;
    return canvases().raycastTop(p, hit) ? hit.object->name() : std::string();
  }

 private:
  std::unique_ptr<testing_support::UiDriver> driver_;
};

}  // namespace ui_test
