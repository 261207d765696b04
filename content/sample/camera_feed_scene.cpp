// The camera feed scene's objects.
#include "content/sample/camera_feed_scene.h"

#include "content/look.h"
#include "content/templates/template_ui.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera_feed/front_camera_feed_display.h"

namespace gunsim::sample {
namespace {

using namespace template_ui;

// Builds a landscape scene with a camera, a canvas and a framed square for the live picture. The
// square's RawImage starts with a one-pixel texture, and FrontCameraFeedDisplay gets pointers to
// that image and to the canvas, so both are created before it is wired.
constexpr float kFeedSide = 900;  // of the 1080 pixels a landscape screen is high
constexpr float kFrame = 12;

// What the square shows until the camera's picture arrives: the night colour, kept for the run.
engine::Texture* WaitingPicture() {
  // Static because the image is given a bare pointer to it: a local texture would be gone once the
  // scene is built.
  static engine::Texture picture(1, 1, "CameraFeed/Waiting");
  picture.fill(look::kNight);
  return &picture;
}

void BuildScene(engine::Application&) {
  engine::SceneObject* cameraObject = engine::createObject("Main Camera");
  cameraObject->setTag(engine::kMainCameraTag);
  cameraObject->addComponent<engine::Camera>()->setBackgroundColor(look::kNight);

  engine::SceneObject* root = engine::createObject("FeedCanvas");
  engine::RectTransform::ensure(*root);
  auto* scaler = root->addComponent<engine::CanvasScaler>();
  scaler->setReferenceResolution({1920, 1080});
  // Scales by height alone: on a screen 1440 pixels high the square is 900 * 1440 / 1080 = 1200
  // pixels, whatever the width.
  scaler->setMatchWidthOrHeight(1);
  auto* canvas = root->addComponent<engine::Canvas>();
  // Created before the feed so that it is drawn behind it; 900 + 2 * 12 = 924 leaves a 12-unit
  // border.
  Picture(Element(root, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                  {kFeedSide + 2 * kFrame, kFeedSide + 2 * kFrame}),
          look::kNavy, "ui/panel", engine::ImageType::Sliced);
  engine::RectTransform* feed =
      Element(root, "Feed", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kFeedSide, kFeedSide});
  auto* image = feed->object().addComponent<engine::RawImage>();
  image->setTexture(WaitingPicture());

  auto* display = feed->object().addComponent<FrontCameraFeedDisplay>();
  display->rawImage = image;
  display->canvas = canvas;
}

}  // namespace

void RegisterCameraFeedScene(engine::Application& app) {
  app.scenes().registerScene(kCameraFeedScene, BuildScene);
}

}  // namespace gunsim::sample
