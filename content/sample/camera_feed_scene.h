// The scene "CameraFeed": the back camera's live picture as a centred square on a landscape screen,
// shown by FrontCameraFeedDisplay. No other scene leads here; a scenario opens it with
// `scene CameraFeed`.
#pragma once

namespace engine {
class Application;
}

namespace gunsim::sample {

inline constexpr const char* kCameraFeedScene = "CameraFeed";

void RegisterCameraFeedScene(engine::Application& app);

}  // namespace gunsim::sample
