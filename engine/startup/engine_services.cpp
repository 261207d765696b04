// The engine's services in their fixed order of creation: each after the services it reads.
#include "engine/startup/engine_services.h"

#include "engine/audio/audio_service.h"
#include "engine/camera/camera_render_service.h"
#include "engine/camera/screen_metrics.h"
#include "engine/device/camera_device_service.h"
#include "engine/device/device_info_service.h"
#include "engine/device/network_service.h"
#include "engine/device/permission_service.h"
#include "engine/device/phone_camera_service.h"
#include "engine/device/platform_folders.h"
#include "engine/device/screen_service.h"
#include "engine/input/input.h"
#include "engine/particles/particle_service.h"
#include "engine/physics/physics_service.h"
#include "engine/render/animator_service.h"
#include "engine/render/screen_capture.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/immediate_gui.h"

namespace engine {

void createEngineServices(Application& app) {
  // The screen the cameras and canvases measure, then the devices that feed it and the input.
  app.service<ScreenMetrics>();
  app.service<CameraRenderService>();
  app.service<ScreenService>();
  app.service<PermissionService>();
  app.service<CameraDeviceService>();
  app.service<PhoneCameraService>();
  app.service<NetworkService>();
  app.service<DeviceInfoService>();
  app.service<PlatformFolders>();
  app.service<Input>();
  // The simulations.
  app.service<AudioService>();
  app.service<PhysicsService>();
  app.service<AnimatorService>();
  app.service<ParticleService>();
  app.service<ScreenCapture>();
  // The UI toolkit (its event system reads the input and the canvases) and the tweens over it all.
  app.service<CanvasManager>();
  app.service<EventSystem>();
  app.service<ImmediateGui>();
  app.service<TweenService>();
}

}  // namespace engine
