// Screen captures at the end of the frame.
#include "engine/render/screen_capture.h"

#include <algorithm>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_render_service.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/png_encoder.h"
#include "engine/storage/files.h"

namespace engine {

ScreenCapture::ScreenCapture(Application& app) : app_(app) {
  app.addPhaseHook(FramePhase::EndOfFrame, kPhaseRank, "screen captures", [this] { writePending(); });
}

ScreenCapture& ScreenCapture::current() { return app().service<ScreenCapture>(); }

void ScreenCapture::captureScreenshot(std::filesystem::path path) { pending_.push_back(std::move(path)); }

void ScreenCapture::grabScreen(Texture& out) {
  ScreenInfo screen = app_.service<ScreenMetrics>().info();
  // A grabber with no picture yet returns false, and the cameras are then composed as if none were
  // installed.
  if (grabber_ && grabber_->grab(out)) return;
  out.resize(screen.width, screen.height);
  out.fill(Color::black());
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (!c->targetTexture()) cameras.push_back(c);
  // Later cameras draw over earlier ones; the stable sort keeps cameras of equal depth in the
  // order allCameras() gave them.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  auto& renderer = app_.service<CameraRenderService>();
  for (Camera* c : cameras) renderer.render(*c, out);
}

void ScreenCapture::writePending() {
  if (pending_.empty()) return;
  std::vector<std::filesystem::path> paths;
  // Emptying the list first means a failed grab or encode drops these requests instead of
  // repeating them every frame, and a request made during the work waits for the next call.
  paths.swap(pending_);
  Texture screen;
  try {
    grabScreen(screen);
  } catch (...) {
    logCurrentException("screen capture");
    return;
  }
  std::vector<uint8_t> png;
  try {
    // One grab and one encode serve every path asked for in the frame.
    png = encodePng(screen);
  } catch (const std::exception& error) {
    logError(std::string("Screen capture could not be encoded: ") + error.what());
    return;
  }
  std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  for (const auto& path : paths) {
    // Caught per path, so one file that fails does not stop the rest.
    try {
      // A bare name such as shot.png has no parent folder to create.
      if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
      writeFileAtomic(path, bytes);
    } catch (const std::exception& error) {
      logError("Screen capture to '" + path.string() + "' failed: " + error.what());
    }
  }
}

}  // namespace engine
