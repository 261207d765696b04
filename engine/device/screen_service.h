// The device screen: pixel size, safe area and orientation. An orientation request is reported a
// configurable number of frames later, as a phone that takes a moment to turn. It writes its size and
// safe area into the screen metrics that cameras and canvases read whenever they change, so they follow
// every turn; script the screen here (a size set on the metrics lasts until the screen next changes).
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

template <>
struct EnumNames<ScreenOrientation> {
  static constexpr std::pair<ScreenOrientation, std::string_view> entries[] = {
      {ScreenOrientation::Portrait, "Portrait"},
      {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
      {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
      {ScreenOrientation::LandscapeRight, "LandscapeRight"},
      {ScreenOrientation::AutoRotation, "AutoRotation"}};
};

// Insets of the safe area in pixels, measured on the device held upright (portrait); they turn with it.
struct SafeAreaInsets {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const SafeAreaInsets&) const = default;
};

class ScreenService : public Service {
 public:
  // Rank of its frame work (phase 1, first: the frame sees a finished turn from its start).
  static constexpr int kPhaseRank = 100;
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr int kDefaultOrientationDelayFrames = 3;

  explicit ScreenService(Application& app);
  // The running application's screen.
  static ScreenService& current();

  // Pixel size in the reported orientation (width and height swap in landscape).
  int width() const;
  int height() const;
  // The safe area in pixels of the reported orientation, origin at the bottom left.
  Rect safeArea() const;

  // The orientation the device reports now.
  ScreenOrientation orientation() const { return orientation_; }
  // Asks the device to turn; orientation() reports it orientationDelayFrames() frames later (at once
  // when that is 0). A request for the orientation already reported cancels a pending turn.
  // AutoRotation is recorded but leaves the device as it is.
  void requestOrientation(ScreenOrientation orientation);
  // The turn still on its way, if any.
  std::optional<ScreenOrientation> pendingOrientation() const { return pending_; }
  // Every request in order, for tests.
  const std::vector<ScreenOrientation>& orientationRequests() const { return requests_; }

  // Scripting: the size of the device held upright, the safe-area insets, the turning time, and a turn
  // made by the player (reported at once, dropping any pending request).
  void setPortraitSize(int width, int height);
  void setSafeAreaInsets(SafeAreaInsets insets);
  const SafeAreaInsets& safeAreaInsets() const { return insets_; }
  void setOrientationDelayFrames(int frames) { delayFrames_ = frames < 0 ? 0 : frames; }
  int orientationDelayFrames() const { return delayFrames_; }
  void turnDevice(ScreenOrientation orientation);

 private:
  void onFrame();
  // Hands the size and safe area to the screen metrics.
  void publish();

  Application& app_;

  int portraitWidth_ = kDefaultWidth;
  int portraitHeight_ = kDefaultHeight;
  SafeAreaInsets insets_;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  std::optional<ScreenOrientation> pending_;
  int framesLeft_ = 0;
  int delayFrames_ = kDefaultOrientationDelayFrames;
  std::vector<ScreenOrientation> requests_;
};

}  // namespace engine
