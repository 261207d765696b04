// Screen captures written to PNG files: a capture asked for during a frame takes the screen as it
// stands at the end of that frame (FramePhase::EndOfFrame, after drawing and the end-of-frame waits)
// and writes the file then, so the file does not exist yet when the request returns.
//
// The windowed backend installs a grabber that copies the picture it showed. Without one the screen
// is composed from the cameras that draw on it (no target texture), in increasing depth, each through
// the camera renderer (CameraRenderService), over black; headless that is their background colours.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/texture.h"

namespace engine {

class ScreenGrabber {
 public:
  virtual ~ScreenGrabber() = default;
  // Copies the picture the screen shows now into `out` (resizing it); false when there is none yet.
  virtual bool grab(Texture& out) = 0;
};

class ScreenCapture : public Service {
 public:
  // Rank of its frame work (phase 10, after the immediate GUI).
  static constexpr int kPhaseRank = 200;
  explicit ScreenCapture(Application& app);
  // The running application's.
  static ScreenCapture& current();

  // Writes the screen at the end of this frame as a PNG file at `path`, replacing a file of that name
  // and making its folder when missing. A failure to write is logged as an error at that moment.
  void captureScreenshot(std::filesystem::path path);
  // Captures asked for and not yet written.
  size_t pendingCount() const { return pending_.size(); }

  // The backend's grabber; null goes back to composing the cameras.
  void setGrabber(std::shared_ptr<ScreenGrabber> grabber) { grabber_ = std::move(grabber); }
  // The screen's picture now, at the screen's pixel size.
  void grabScreen(Texture& out);

 private:
  void writePending();

  Application& app_;
  std::shared_ptr<ScreenGrabber> grabber_;
  std::vector<std::filesystem::path> pending_;
};

}  // namespace engine
