// What the backend adds to an application, windowed or headless: the screen the cameras and canvases
// see (the device's, turning with it), the UI measured with the font it is drawn with, the frame
// composer with the SDK stand-ins' screens and the device's signs, the phone stand-in controls,
// off-screen screenshots at the screen's size (1080 x 1920 in portrait), the camera renderer that
// draws cameras into their target textures, and the screen grabber the engine's screen captures read
// (the picture the window shows, or the off-screen frame when there is no window).
#pragma once

#include <filesystem>
#include <memory>

#include "backend/device_controls.h"
#include "backend/frame_composer.h"
#include "backend/offscreen_renderer.h"
#include "backend/ttf_font_metrics.h"

namespace backend {

// Makes the cameras' and canvases' screen follow the device stand-in's size, safe area and orientation.
void connectScreenToDevice(engine::Application& app);

class SceneCameraRenderer;
class PresentationGrabber;

class Presentation {
 public:
  explicit Presentation(engine::Application& app);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  engine::Application& app() const { return app_; }
  FrameComposer& composer() { return composer_; }
  DeviceControls& controls() { return controls_; }
  const std::shared_ptr<TtfFontMetrics>& fontMetrics() const { return metrics_; }

  // The current frame drawn off screen, as a picture of the screen's size.
  void renderOffscreen(engine::Texture& out);
  // The same written to a PNG file; false (with an error logged) when it cannot be written.
  bool screenshot(const std::filesystem::path& file);

  // The window says what it shows (a list it keeps until it shows another; null when it closes).
  void setShownFrame(const DrawList* shown) { shown_ = shown; }
  // The screen's picture at the screen's size: the frame the window shows, painted off screen, or
  // without a window the current frame drawn off screen. What the engine's screen captures write.
  void grabScreen(engine::Texture& out);

 private:
  OffscreenRenderer& offscreen(int width, int height);

  engine::Application& app_;
  std::shared_ptr<TtfFontMetrics> metrics_;
  FrameComposer composer_;
  DeviceControls controls_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  std::shared_ptr<SceneCameraRenderer> cameraRenderer_;
  std::shared_ptr<PresentationGrabber> grabber_;
  const DrawList* shown_ = nullptr;
};

}  // namespace backend
