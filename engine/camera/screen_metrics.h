// The screen that cameras and canvases lay themselves out on: pixel size and safe area.
//
// Headless it is a portrait 1080 x 1920 screen with no notch. The device stand-in (or the windowed
// backend) either sets the values or installs a source that is read at every use, so a turn of the
// phone reaches every camera and canvas without anyone copying it.
#pragma once

#include <functional>

#include "engine/core/application.h"
#include "engine/core/math.h"

namespace engine {

struct ScreenInfo {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};  // pixels, origin at the bottom-left corner
};

class ScreenMetrics : public Service {
 public:
  explicit ScreenMetrics(Application&) {}

  // The running application's screen metrics.
  static ScreenMetrics& current();

  ScreenInfo info() const;
  int width() const { return info().width; }
  int height() const { return info().height; }
  Vec2 size() const {
    ScreenInfo i = info();
    return {float(i.width), float(i.height)};
  }
  Rect safeArea() const { return info().safeArea; }

  // Sizes below 1 pixel count as 1; the safe area becomes the whole screen.
  void setSize(int width, int height);
  // Clamped to the screen.
  void setSafeArea(Rect area);
  // A live source read at every use; an empty function goes back to the set values.
  void setSource(std::function<ScreenInfo()> source) { source_ = std::move(source); }

 private:
  ScreenInfo values_;
  std::function<ScreenInfo()> source_;
};

}  // namespace engine
