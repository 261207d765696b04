// Screen metrics with an optional live source.
#include "engine/camera/screen_metrics.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {
namespace {

ScreenInfo sanitized(ScreenInfo i) {
  i.width = std::max(1, i.width);
  i.height = std::max(1, i.height);
  // The lower corner is clamped first and then bounds the upper one, so the width cannot go
  // negative: on a screen 100 wide, an area from 120 to 150 becomes x 100, width 0.
  float x0 = std::clamp(i.safeArea.x, 0.f, float(i.width));
  float y0 = std::clamp(i.safeArea.y, 0.f, float(i.height));
  float x1 = std::clamp(i.safeArea.xMax(), x0, float(i.width));
  float y1 = std::clamp(i.safeArea.yMax(), y0, float(i.height));
  i.safeArea = {x0, y0, x1 - x0, y1 - y0};
  return i;
}

}  // namespace

ScreenMetrics& ScreenMetrics::current() { return app().service<ScreenMetrics>(); }

// A source replaces the set values entirely while installed, and its result is clamped on each
// read.
ScreenInfo ScreenMetrics::info() const { return sanitized(source_ ? source_() : values_); }

void ScreenMetrics::setSize(int width, int height) {
  values_.width = std::max(1, width);
  values_.height = std::max(1, height);
  // This discards an earlier safe area, so call setSafeArea after setSize.
  values_.safeArea = {0, 0, float(values_.width), float(values_.height)};
}

void ScreenMetrics::setSafeArea(Rect area) {
  values_.safeArea = sanitized({values_.width, values_.height, area}).safeArea;
}

}  // namespace engine
