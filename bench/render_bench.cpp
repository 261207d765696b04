// Benchmarks of drawing: one 1080 x 1920 frame of a canvas off screen (the scene drawer's list, then
// the software renderer), as screenshots and the scenario runner draw it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "backend/presentation.h"
#include "bench/offscreen_frames.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/startup/engine_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// A canvas of `count` elements in a grid: a quarter labels, a quarter pictures, a quarter sliced
// pictures, a quarter plain rectangles.
void buildCanvas(engine::Application& app, int count) {
  engine::Sprite picture{"bench/star", 200, 200, "ui/tick.svg"};
  engine::Sprite panel{"bench/button", 96, 96, "ui/button.svg"};
  // Every side gets a 32-pixel border, which leaves a 32-pixel middle of the 96 for the sliced
  // images below to stretch.
  for (float& b : panel.border) b = 32;
  app.assets().registerSprite(picture);
  app.assets().registerSprite(panel);
  auto* root = engine::createObject("Canvas");
  root->addComponent<engine::RectTransform>();
  root->addComponent<engine::CanvasScaler>();
  root->addComponent<engine::Canvas>();
  const int columns = 10;
  // Rounds up so a part-filled last row still gets its height: 200 elements give 20 rows, 201 give
  // 21.
  const int rows = (count + columns - 1) / columns;
  const float w = 1080.f / columns, h = 1920.f / float(rows);
  for (int i = 0; i < count; ++i) {
    auto* o = engine::createObject("E" + std::to_string(i), root);
    auto* r = o->addComponent<engine::RectTransform>();
    r->setAnchors({0, 0}, {0, 0});
    r->setPivot({0, 0});
    r->setSizeDelta({w - 8, h - 8});
    // The size is 8 less than the cell and the offset 4, so neighbours stay 8 apart. With 200
    // elements a cell is 108 x 96, and element 23 (column 3, row 2) lands at (328, 196).
    r->setAnchoredPosition({float(i % columns) * w + 4, float(i / columns) * h + 4});
    // The remainders keep the channels within 40-239, 60-239 and 90-249, so none passes 255
    // however large i grows. Element 7 gets (99, 71, 107).
    engine::Color colour =
        engine::Color::rgba8(40 + (i * 37) % 200, 60 + (i * 53) % 180, 90 + (i * 71) % 160);
    switch (i % 4) {
      case 0: {
        auto* t = o->addComponent<engine::Text>();
        t->setText("Item " + std::to_string(i));
        t->setFontSize(28);
        t->setColor(engine::Color::white());
        break;
      }
      case 1:
        o->addComponent<engine::Image>()->setSprite(app.assets().findSprite("bench/star"));
        break;
      case 2: {
        auto* img = o->addComponent<engine::Image>();
        img->setSprite(app.assets().findSprite("bench/button"));
        img->setType(engine::ImageType::Sliced);
        img->setColor(colour);
        break;
      }
      default:
        o->addComponent<engine::Image>()->setColor(colour);
        break;
    }
  }
}

void BM_Render_Offscreen(benchmark::State& state) {
  engine::setLogPrinting(false);
  engine::AppConfig config;
  config.dataDirectory = std::filesystem::temp_directory_path() / "gunsim-bench";
  engine::Application app(config);
  engine::createEngineServices(app);
  backend::Presentation presentation(app);
  buildCanvas(app, int(state.range(0)));
  // Frames run only here: the measuring loop composes and paints without stepping the application,
  // so each iteration draws the same unchanged canvas.
  app.stepFrames(2);
  MeasureOffscreenFrames(state, app, presentation);
}
// 200 elements make 50 of each of the four kinds.
BENCHMARK(BM_Render_Offscreen)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
