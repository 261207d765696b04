// CameraTakeScreenShot: the off-screen render, the PNG files and the one-by-one run.
#include "framework/capture/camera_take_screen_shot.h"

#include <cstdio>
#include <filesystem>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/texture.h"
#include "engine/device/platform_folders.h"
#include "engine/render/png_encoder.h"
#include "engine/render/render_target.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture_ops.h"
#include "engine/storage/files.h"
#include "framework/helpers/date_time.h"
#include "framework/helpers/file_name.h"

namespace gunsim {

// Renders cameraMain into an off-screen target, reads the pixels back and writes them as a PNG.
// Both save methods go through SaveIn, which settles the name and folder, while CaptureScreenshot
// leaves the picture to the engine. The batch routine activates one object at a time and saves
// each through SaveScreenshot.
std::string CameraTakeScreenShot::DefaultName() {
  const DateTime now = DateTime::Now();
  char name[48];
  // The name resolves to whole seconds, so two default names made within the same second are equal
  // and the later file replaces the earlier.
  std::snprintf(name, sizeof name, "SS-%04d.%02d.%02d.%02d.%02d.%02d.png", now.Year(), now.Month(), now.Day(),
                now.Hour(), now.Minute(), now.Second());
  return name;
}

std::unique_ptr<engine::Texture> CameraTakeScreenShot::Screenshot() {
  engine::Camera* camera = cameraMain.get();
  if (!camera) return nullptr;
  // UpScale applies to both sides: at 4, a 1920 x 1080 camera gives 7680 x 4320, sixteen times the
  // pixels.
  engine::RenderTarget target(camera->pixelWidth() * UpScale, camera->pixelHeight() * UpScale, 32);
  camera->setTargetTexture(&target.colour());
  camera->render();
  engine::RenderTarget::setActive(&target);
  auto image = std::make_unique<engine::Texture>(target.width(), target.height());
  engine::readPixels(*image, {0, 0, float(target.width()), float(target.height())}, 0, 0);
  // target is a local, so the camera and the active slot must let go of it before it is destroyed
  // on return.
  camera->setTargetTexture(nullptr);
  engine::RenderTarget::setActive(nullptr);
  return image;
}

std::string CameraTakeScreenShot::SaveIn(const std::filesystem::path& folder, const std::string& fileName) {
  const std::string name = fileName.empty() ? DefaultName() : fileName;
  // Checked before rendering, so a refused name costs no render and creates no folder.
  if (!IsPlainFileName(name)) {
    engine::logError("CameraTakeScreenShot: the file name '" + name + "' would leave " + folder.string());
    return "";
  }
  const std::unique_ptr<engine::Texture> image = Screenshot();
  if (!image) {
    engine::logError("CameraTakeScreenShot: no camera to take the screenshot with");
    return "";
  }
  const std::vector<uint8_t> png = engine::encodePng(*image);
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / name;
  // The explicit size matters: PNG data contains zero bytes, which would cut off a plain C string.
  engine::writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  return path.string();
}

std::string CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) {
  return SaveIn(engine::PlatformFolders::current().desktopDirectory(), fileName);
}

std::string CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) {
  return SaveIn(engine::app().dataDirectory(), fileName);
}

std::string CameraTakeScreenShot::CaptureScreenshot() {
  const std::filesystem::path path = engine::PlatformFolders::current().desktopDirectory() / DefaultName();
  engine::ScreenCapture::current().captureScreenshot(path);
  return path.string();
}

void CameraTakeScreenShot::SaveAllScreenshot() { (void)startRoutine(DOTakeAllScreenshot()); }

engine::Routine CameraTakeScreenShot::DOTakeAllScreenshot() {
  for (size_t i = 0; i < gameObjects.size(); ++i) {
    for (size_t k = 0; k < gameObjects.size(); ++k)
      if (engine::SceneObject* object = gameObjects[k].get()) object->setActive(k == i);
    co_await engine::EndOfFrame{};
    // Looked up again because the object may have been destroyed during the wait. Objects with
    // equal names write to the same file, so the last one remains.
    if (engine::SceneObject* shown = gameObjects[i].get()) SaveScreenshot(shown->name() + ".png");
    co_await engine::EndOfFrame{};
  }
}

}  // namespace gunsim
