// Setting an application up for drawing.
#include "backend/presentation.h"

#include "backend/ads_overlay.h"
#include "backend/consent_overlay.h"
#include "backend/device_overlay.h"
#include "engine/camera/screen_metrics.h"
#include "engine/device/screen_service.h"
#include "engine/ui/canvas_manager.h"

namespace backend {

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
}

Presentation::~Presentation() {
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

bool Presentation::screenshot(const std::filesystem::path& file) {
  engine::Texture picture;
  renderOffscreen(picture);
  return writePng(picture, file);
}

}  // namespace backend
