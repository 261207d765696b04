// CameraTakeScreenShot: renders one camera into an enlarged off-screen image and writes it as a PNG
// file, once, or once for each of a list of objects shown one at a time (a catalogue of stills); it
// can also ask the engine for a plain screen capture. Files go to the platform's desktop folder or
// the persistent data directory. Names with no name given are "SS-yyyy.MM.dd.HH.mm.ss.png" of the
// local time; a name holding a path separator or ".." is refused with an error line, nothing written.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace gunsim {

class CameraTakeScreenShot : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::Camera> cameraMain;
  std::vector<engine::Ref<engine::SceneObject>> gameObjects;

  // Writes the PNG of the camera's picture (UpScale times its pixel size) to the desktop folder under
  // fileName (or the default name), replacing a file of that name; returns the full path. Without a
  // camera, or with a refused name, logs an error and returns "". A failure to write throws.
  std::string SaveScreenshot(const std::string& fileName = "");
  // The same in the persistent data directory.
  std::string SaveScreenshotToPersistentData(const std::string& fileName = "");
  // Asks the engine to capture the screen at the end of this frame into the desktop folder under the
  // default name; returns that path (the file is there once the frame has ended).
  std::string CaptureScreenshot();
  // Starts DOTakeAllScreenshot on this component.
  void SaveAllScreenshot();
  // For each object in turn: shows it and hides the others, waits for the end of the frame, saves
  // "<name>.png", waits for the end of the frame. The objects stay as the last step left them.
  engine::Routine DOTakeAllScreenshot();

 protected:
  int UpScale = 4;

 private:
  // The camera rendered once into a new image of UpScale times its pixel size; null without a camera.
  std::unique_ptr<engine::Texture> Screenshot();
  std::string SaveIn(const std::filesystem::path& folder, const std::string& fileName);
  static std::string DefaultName();
};

}  // namespace gunsim
