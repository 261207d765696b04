// Benchmarks of the UI: a pointer raycast over many elements, the per-frame rebuild of the graphics
// list behind it, and the layout of a long scroll list.
#include <benchmark/benchmark.h>

#include "bench/bench_config.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/startup/engine_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

engine::RectTransform* element(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size) {
  auto* o = engine::createObject(name, parent);
  auto* r = o->addComponent<engine::RectTransform>();
  r->setAnchors(anchor, anchor);
  r->setSizeDelta(size);
  r->setAnchoredPosition(position);
  return r;
}

// A home screen's worth of UI and then some: rows of panels full of icons on a 1080 x 1920 canvas,
// with a second canvas in front; `count` graphics in all, all raycast targets.
void buildScreen(int count) {
  auto* root = engine::createObject("Canvas");
  root->addComponent<engine::RectTransform>();
  root->addComponent<engine::CanvasScaler>();
  root->addComponent<engine::Canvas>();
  auto* front = engine::createObject("Front");
  front->addComponent<engine::RectTransform>();
  front->addComponent<engine::Canvas>()->setSortingOrder(10);
  element(front, "Header", {0.5f, 1}, {0, -100}, {1080, 200})->object().addComponent<engine::Image>();
  int made = 1;
  for (int row = 0; made < count; ++row) {
    auto* panel =
        element(root, "Row" + std::to_string(row), {0.5f, 1}, {0, -40.f - 48 * (row % 40)}, {1040, 44});
    panel->object().addComponent<engine::Image>();
    ++made;
    for (int i = 0; i < 48 && made < count; ++i, ++made)
      element(&panel->object(), "Icon", {0, 0.5f}, {12.f + 21.f * i, 0}, {20, 40})
          ->object()
          .addComponent<engine::Image>();
  }
}

// The engine's services over a screen of `count` graphics, one frame in.
engine::CanvasManager& openScreen(engine::Application& app, int count) {
  engine::createEngineServices(app);
  buildScreen(count);
  app.stepFrames(1);
  return app.service<engine::CanvasManager>();
}

void BM_UI_Raycast(benchmark::State& state) {
  engine::Application app(benchConfig("gunsim-bench-ui-raycast"));
  engine::CanvasManager& canvases = openScreen(app, int(state.range(0)));
  const engine::Vec2 points[] = {{540, 1860}, {33, 1880}, {700, 1000}, {1070, 40}, {5, 5}, {300, 1450}};
  std::vector<engine::UiRaycastHit> hits;
  size_t total = 0, i = 0;
  for (auto _ : state) {
    canvases.raycastAll(points[i++ % std::size(points)], hits);
    total += hits.size();
  }
  benchmark::DoNotOptimize(total);
  state.counters["graphics"] = double(canvases.drawList().size());
}
BENCHMARK(BM_UI_Raycast)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The first raycast of a frame over a scene that did not change since the last frame: the graphics
// list it reads should still stand. Only the raycast is timed, not the frame before it.
void BM_UI_FirstRaycastOfFrame(benchmark::State& state) {
  engine::Application app(benchConfig("gunsim-bench-ui-first-raycast"));
  engine::CanvasManager& canvases = openScreen(app, int(state.range(0)));
  engine::UiRaycastHit hit;
  for (auto _ : state) {
    state.PauseTiming();
    app.stepFrames(1);
    state.ResumeTiming();
    benchmark::DoNotOptimize(canvases.raycastTop({540, 960}, hit));
  }
  state.counters["graphics"] = double(canvases.drawList().size());
}
BENCHMARK(BM_UI_FirstRaycastOfFrame)->Arg(200)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// What a raycast pays after a change anywhere in the UI: the graphics list rebuilt from the scene.
void BM_UI_CanvasRefresh(benchmark::State& state) {
  engine::Application app(benchConfig("gunsim-bench-ui-refresh"));
  engine::CanvasManager& canvases = openScreen(app, int(state.range(0)));
  engine::UiRaycastHit hit;
  for (auto _ : state) {
    engine::CanvasManager::markGeometryDirty();
    benchmark::DoNotOptimize(canvases.raycastTop({540, 960}, hit));
  }
}
BENCHMARK(BM_UI_CanvasRefresh)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A gun list: a vertical group with a content-size fitter over `count` tiles, each a button-like
// image with an icon and a name label. Every iteration changes the spacing, so every tile moves.
void BM_UI_LayoutScrollList(benchmark::State& state) {
  engine::Application app(benchConfig("gunsim-bench-ui-layout"));
  engine::createEngineServices(app);
  auto* root = engine::createObject("Canvas");
  root->addComponent<engine::RectTransform>();
  root->addComponent<engine::CanvasScaler>();
  root->addComponent<engine::Canvas>();
  auto* view = element(root, "View", {0.5f, 0.5f}, {0, 0}, {1000, 1600});
  auto* content = element(&view->object(), "Content", {0.5f, 1}, {0, 0}, {1000, 0});
  auto* column = content->object().addComponent<engine::VerticalLayoutGroup>();
  column->setChildForceExpandHeight(false);
  column->setChildControlWidth(true);
  column->setPadding({20, 20, 20, 20});
  content->object().addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::FitMode::PreferredSize);
  for (int i = 0; i < state.range(0); ++i) {
    auto* tile = element(&content->object(), "Tile", {0.5f, 0.5f}, {0, 0}, {960, 220});
    tile->object().addComponent<engine::Image>();
    element(&tile->object(), "Icon", {0, 0.5f}, {130, 0}, {200, 200})->object().addComponent<engine::Image>();
    auto* name = element(&tile->object(), "Name", {1, 0.5f}, {-300, 0}, {500, 80})
                     ->object()
                     .addComponent<engine::Text>();
    name->setText("GUN " + std::to_string(i));
    name->setFontSize(48);
  }
  app.stepFrames(1);
  int i = 0;
  for (auto _ : state) {
    column->setSpacing(i++ % 2 ? 10.f : 12.f);
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*content);
  }
  state.counters["height"] = content->size().y;
}
BENCHMARK(BM_UI_LayoutScrollList)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
