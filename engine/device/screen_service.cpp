// The screen stand-in: size and safe area follow the reported orientation; turns arrive frames later.
#include "engine/device/screen_service.h"

#include "engine/camera/screen_metrics.h"
#include "engine/core/engine.h"

namespace engine {
namespace {
bool isLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
}  // namespace

ScreenService::ScreenService(Application& app) : app_(app) {
  // Turns are counted at the start of each frame, so the frame that sees the new orientation sees it
  // from its first per-frame call on.
  app.addPhaseHook(FramePhase::Input, kPhaseRank, "screen", [this] { onFrame(); });
  publish();
}

void ScreenService::publish() {
  ScreenMetrics& metrics = app_.service<ScreenMetrics>();
  metrics.setSize(width(), height());
  metrics.setSafeArea(safeArea());
}

ScreenService& ScreenService::current() { return app().service<ScreenService>(); }

int ScreenService::width() const { return isLandscape(orientation_) ? portraitHeight_ : portraitWidth_; }
int ScreenService::height() const { return isLandscape(orientation_) ? portraitWidth_ : portraitHeight_; }

Rect ScreenService::safeArea() const {
  // Insets of the upright device, turned with it. Landscape left puts the device's top on the left.
  float left = insets_.left, right = insets_.right, top = insets_.top, bottom = insets_.bottom;
  switch (orientation_) {
    case ScreenOrientation::PortraitUpsideDown:
      std::swap(left, right);
      std::swap(top, bottom);
      break;
    case ScreenOrientation::LandscapeLeft:
      left = insets_.top, right = insets_.bottom, top = insets_.right, bottom = insets_.left;
      break;
    case ScreenOrientation::LandscapeRight:
      left = insets_.bottom, right = insets_.top, top = insets_.left, bottom = insets_.right;
      break;
    default:
      break;
  }
  float w = float(width()) - left - right;
  float h = float(height()) - top - bottom;
  return {left, bottom, w < 0 ? 0 : w, h < 0 ? 0 : h};
}

void ScreenService::requestOrientation(ScreenOrientation orientation) {
  requests_.push_back(orientation);
  if (orientation == ScreenOrientation::AutoRotation) return;
  if (orientation == orientation_) {
    pending_.reset();
    return;
  }
  if (delayFrames_ == 0) {
    orientation_ = orientation;
    pending_.reset();
    publish();
    return;
  }
  pending_ = orientation;
  framesLeft_ = delayFrames_;
}

void ScreenService::setPortraitSize(int width, int height) {
  portraitWidth_ = width < 1 ? 1 : width;
  portraitHeight_ = height < 1 ? 1 : height;
  publish();
}

void ScreenService::setSafeAreaInsets(SafeAreaInsets insets) {
  insets_ = insets;
  publish();
}

void ScreenService::turnDevice(ScreenOrientation orientation) {
  if (orientation == ScreenOrientation::AutoRotation) return;
  orientation_ = orientation;
  pending_.reset();
  publish();
}

void ScreenService::onFrame() {
  if (!pending_) return;
  if (--framesLeft_ > 0) return;
  orientation_ = *pending_;
  pending_.reset();
  publish();
}

}  // namespace engine
