// Measures drawing the application's current frame off screen (at 1080 x 1920 unless told the size of a
// landscape screen), as screenshots and the
// scenario runner draw it: the scene drawer's list, then the software renderer. The first frame reads
// the pictures and renders the glyphs; what is measured are the frames after it.
#pragma once

#include <benchmark/benchmark.h>

#include "backend/presentation.h"
#include "engine/core/application.h"

inline void MeasureOffscreenFrames(benchmark::State& state, engine::Application& app,
                                   backend::Presentation& presentation, int width = 1080, int height = 1920) {
  backend::DrawList list;
  backend::OffscreenRenderer renderer(width, height, app.assets().root());
  presentation.composer().compose(list);
  renderer.paint(list);
  for (auto _ : state) {
    presentation.composer().compose(list);
    renderer.paint(list);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["commands"] = double(list.size());
}
