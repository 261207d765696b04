// The template object of the loading overlay: a full-screen overlay canvas whose content blocks every
// tap under it, with the ad-break picture, the spinner, the message line and the progress slider.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

inline constexpr const char* kAdsLoadingTemplate = "AdsLoading";
// Drawn in front of every other overlay canvas of the game.
inline constexpr int kAdsLoadingSortingOrder = 30000;

// Builds a fresh overlay: "AdsLoading" > "Content" > "Picture", "Spinner", "Message", "Slider". The
// overlay is hidden once made; placing it under an object kept across scene loads is the scene's task.
engine::SceneObject* BuildAdsLoading(engine::Application& app);

}  // namespace gunsim
