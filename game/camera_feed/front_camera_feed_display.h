// FrontCameraFeedDisplay: shows the live picture of the device's back camera in a raw image, cropped
// to a centred square, in landscape. At its first frame it asks for the camera permission (without
// waiting for the answer), turns the screen to landscape-left and, once turned, opens the first camera
// that does not face the user at 1280 x 720; the picture goes on screen once it has grown past 100
// pixels, and never before 30 frames after the camera started.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/device/camera_texture.h"

namespace engine {
class Canvas;
class RawImage;
}  // namespace engine

namespace gunsim {

class FrontCameraFeedDisplay : public engine::Component {
 public:
  static constexpr const char* kNoBackCamera = "Không tìm thấy camera sau!";
  static constexpr int kRequestedWidth = 1280;
  static constexpr int kRequestedHeight = 720;
  // The picture is shown once it is wider than this and kFramesBeforeShowing frames have passed.
  static constexpr int kMinimumPictureWidth = 100;
  static constexpr int kFramesBeforeShowing = 30;

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::RawImage> rawImage;  // where the feed is shown
  engine::Ref<engine::Canvas> canvas;      // not used by the component

  // Opens the back camera and shows its feed; started by the orientation routine.
  engine::Routine StartRecord();

  // The open camera (null before StartRecord made it) and whether the feed is on screen.
  const engine::CameraTexture* texture() const { return webcamTexture.get(); }
  bool initialized() const { return isInitialized; }

  // First frame: the permission request and the orientation routine.
  void onStart() override;
  // Stops the camera.
  void onDestroy() override;

 private:
  engine::Routine RotateAndExecute();

  std::unique_ptr<engine::CameraTexture> webcamTexture;
  bool isInitialized = false;
};

// The centred square of a w x h picture as a texture window (fractions of the picture).
engine::Rect CentredSquareWindow(int width, int height);

}  // namespace gunsim
