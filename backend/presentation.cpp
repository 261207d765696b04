// Setting an application up for drawing.
#include "backend/presentation.h"

#include "backend/ads_overlay.h"
#include "backend/consent_overlay.h"
#include "backend/device_overlay.h"
#include "backend/scene_camera_renderer.h"
#include "engine/camera/camera_render_service.h"
#include "engine/camera/screen_metrics.h"
#include "engine/device/screen_service.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/canvas_manager.h"

namespace backend {

// The engine's screen captures read the presentation's picture; once the presentation is gone there
// is none, and the engine composes the screen from its cameras.
class PresentationGrabber : public engine::ScreenGrabber {
 public:
  explicit PresentationGrabber(Presentation& presentation) : presentation_(&presentation) {}
  bool grab(engine::Texture& out) override {
    if (!presentation_) return false;
    presentation_->grabScreen(out);
    return true;
  }
  void detach() { presentation_ = nullptr; }

 private:
  Presentation* presentation_;
};

void connectScreenToDevice(engine::Application& app) {
  engine::ScreenService& device = app.service<engine::ScreenService>();
  app.service<engine::ScreenMetrics>().setSource([&device] {
    engine::ScreenInfo info;
    info.width = device.width();
    info.height = device.height();
    info.safeArea = device.safeArea();
    return info;
  });
}

Presentation::Presentation(engine::Application& app)
    : app_(app), metrics_(std::make_shared<TtfFontMetrics>()), composer_(app, metrics_), controls_(app) {
  connectScreenToDevice(app);
  app.service<engine::CanvasManager>().setFontMetrics(metrics_);
  // Front-most last: the device's signs over the ads, the consent form over everything.
  composer_.addOverlay(std::make_unique<AdsOverlay>(app));
  composer_.addOverlay(std::make_unique<DeviceOverlay>(app, controls_));
  composer_.addOverlay(std::make_unique<ConsentOverlay>(app));
  cameraRenderer_ = std::make_shared<SceneCameraRenderer>(composer_.scene(), app.assets().root());
  app.service<engine::CameraRenderService>().setRenderer(cameraRenderer_);
  grabber_ = std::make_shared<PresentationGrabber>(*this);
  app.service<engine::ScreenCapture>().setGrabber(grabber_);
}

Presentation::~Presentation() {
  // The engine may still hold the renderer and the grabber; they stop reading this object now. The
  // renderer is taken off only while it is still the one installed.
  cameraRenderer_->detach();
  grabber_->detach();
  if (auto* cameras = app_.findService<engine::CameraRenderService>())
    if (cameras->renderer() == cameraRenderer_.get()) cameras->setRenderer(nullptr);
  // The application may outlive this object: nothing must read the font metrics or screen source after.
  if (auto* ui = app_.findService<engine::CanvasManager>()) ui->setFontMetrics(nullptr);
  if (auto* metrics = app_.findService<engine::ScreenMetrics>()) metrics->setSource({});
}

OffscreenRenderer& Presentation::offscreen(int width, int height) {
  if (!offscreen_ || offscreen_->width() != width || offscreen_->height() != height)
    offscreen_ = std::make_unique<OffscreenRenderer>(width, height, app_.assets().root());
  return *offscreen_;
}

void Presentation::renderOffscreen(engine::Texture& out) {
  DrawList list;
  composer_.compose(list);
  OffscreenRenderer& r = offscreen(list.width(), list.height());
  r.paint(list);
  r.readBack(out);
}

void Presentation::grabScreen(engine::Texture& out) {
  if (!shown_) {
    renderOffscreen(out);
    return;
  }
  OffscreenRenderer& r = offscreen(shown_->width(), shown_->height());
  r.paint(*shown_);
  r.readBack(out);
}

bool Presentation::screenshot(const std::filesystem::path& file) {
  engine::Texture picture;
  renderOffscreen(picture);
  return writePng(picture, file);
}

}  // namespace backend
