// The phone's camera service as the platform bridge hands it out: the camera id list and the torch.
// Every torch call is recorded; scripts can make the service unavailable or make torch calls fail with
// an exception, as the real service does for a camera in use or one without a flash unit.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"

namespace engine {

struct TorchCall {
  std::string cameraId;
  bool enabled = false;
  bool failed = false;  // the call threw
  uint64_t frame = 0;
};

class PhoneCameraService : public Service {
 public:
  static constexpr std::string_view kServiceName = "camera";

  explicit PhoneCameraService(Application&) {}
  static PhoneCameraService& current();
  // The system service of this name as the platform bridge returns it: the camera service for
  // "camera" while it is available, otherwise null.
  static PhoneCameraService* getSystemService(std::string_view name);

  // "0" (the back camera, with a flash unit) and "1" (the front camera, without) by default.
  const std::vector<std::string>& cameraIdList() const { return cameraIds_; }
  // Switches the torch of one camera. Throws std::invalid_argument for an unknown camera or one without a
  // flash unit, and std::runtime_error with the scripted message while a failure is scripted.
  void setTorchMode(const std::string& cameraId, bool enabled);
  bool torchMode(const std::string& cameraId) const { return torchOn_.count(cameraId) > 0; }
  const std::vector<TorchCall>& torchCalls() const { return calls_; }
  // The service object's text, as the runtime prints it.
  std::string toString() const { return "android.hardware.camera2.CameraManager@4f1a2c3"; }

  // Scripting.
  void setAvailable(bool available) { available_ = available; }
  bool available() const { return available_; }
  void setCameraIds(std::vector<std::string> ids, std::set<std::string> idsWithFlash);
  void setTorchFailure(std::optional<std::string> message) { failure_ = std::move(message); }

 private:
  bool available_ = true;
  std::vector<std::string> cameraIds_{"0", "1"};
  std::set<std::string> withFlash_{"0"};
  std::set<std::string> torchOn_;
  std::optional<std::string> failure_;
  std::vector<TorchCall> calls_;
};

}  // namespace engine
