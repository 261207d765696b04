// The native-ad panels the game's screens show, as template objects, and the native slots that hold
// them: the native banner (a strip above the small banner, reloaded every 15 s), the collaboration
// native (a card at the bottom that can be skipped after a countdown) and the native after an
// interstitial (a full card over a dimmed screen, skipped the same way). Each is a finished ad card at
// 1080 x 1920: a picture, a headline, a call-to-action button and a small "Ad" badge.
#pragma once

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace gunsim {

class AdmobNativePanel;

inline constexpr const char* kNativeSlotsTemplate = "ads/NativeSlots";
// Above every screen of the game, under the loading overlay.
inline constexpr int kNativeSlotsSortingOrder = 20000;

namespace native_sprites {
inline constexpr const char* kStarsEmpty = "ads/native/stars_empty";
inline constexpr const char* kStarsFull = "ads/native/stars_full";
inline constexpr const char* kIconFallback = "ads/native/icon_fallback";
inline constexpr const char* kImageFallback = "ads/native/image_fallback";
}  // namespace native_sprites

// The three panels, each under its holder, as children of `parent`; the holders start hidden.
AdmobNativePanel* BuildNativeBannerPanel(engine::SceneObject* parent);
AdmobNativePanel* BuildNativeCollabPanel(engine::SceneObject* parent);
AdmobNativePanel* BuildNativeInterPanel(engine::SceneObject* parent);
// The kept native slots (GameNativeHandle) on a canvas of their own, with the three panels.
engine::SceneObject* BuildNativeSlots(engine::Application& app);

// The panels' pictures and the slots' template.
void RegisterNativePanelTemplates(engine::Application& app);

}  // namespace gunsim
