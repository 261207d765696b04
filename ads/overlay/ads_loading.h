// AdsLoading: the one full-screen overlay of the game. During start-up it is the loading screen whose
// message and progress slider each start-up step moves; during play it covers the screen while a
// full-screen ad is awaited, with a spinner, an ad-break picture and a message. Its scene object
// has to sit under an object kept across scene loads, since later scenes use it.
//
// Overlay states: hidden (content off, slider 0) -> shown (content on, slider moving) -> hiding (the
// slider runs to 1 over 0.25 s of real time) -> hidden. A show or progress step during the hiding
// takes the slider over. Every stop of the slider's tween drops it without completing it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/tween/easing.h"
#include "engine/ui/slider.h"

namespace engine {
class AspectRatioFitter;
class Image;
class Text;
}  // namespace engine

namespace gunsim {

class AdsLoading : public engine::Component {
 public:
  static inline const std::string kDefaultMessage =
      "We apologize for any inconvenience the advertisement may cause!";
  static constexpr float kHideSeconds = 0.25f;

  // The overlay: the latest one created; null once it is destroyed.
  static inline engine::Ref<AdsLoading> instance;
  // Shown when a show or a hide has no message and no stock message applies.
  static inline std::string messageDefault = kDefaultMessage;

  // Shows the overlay and runs the slider to full over `durationAutoHide` seconds of scaled time, after
  // which the overlay hides itself. `showLoadingImage` shows the spinner (and takes the next picture
  // of the rotation), `showAdsBrake` the ad-break picture. An empty message takes the next stock
  // message, or messageDefault. Without an overlay: the warning "AdsLoading NULL".
  static void ShowLoading(const std::string& message, float durationAutoHide, bool showLoadingImage,
                          bool showAdsBrake);
  // ShowLoading with spinner and picture off.
  static void ShowNotice(const std::string& message, float durationAutoHide);
  // A progress step: shows the overlay with this message (no stock message, no default) and moves the
  // slider to `process` over `durationTime` seconds of scaled time. Silent without an overlay.
  static void SetUpdate(const std::string& message, float process, float durationTime, bool showLoadingImage);
  // Shows the closing message (messageDefault when empty) and hides the overlay over 0.25 s.
  static void HideLoading(const std::string& message = "");

  // Hides the overlay: at once when the slider stands at exactly 1, otherwise after running the slider
  // to 1 over `durationTime` seconds of real time (out-cubic). Resets the FillLoading bar.
  void Hide(float durationTime);
  // The slider's value (0 to 1). Inline, so that screens of the shell can read the progress without
  // linking the ads library.
  float precent() const { return loadingSlider ? loadingSlider->value() : 0.f; }

  // The editor's step when the settings change, run by the building code once the fields are set:
  // loads the first picture and fits its ratio, gives an empty stock list messageDefault as its one
  // message, and puts the first stock message on the label.
  void OnValidate();

  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::Image> loadingImage;                   // the ad-break picture
  engine::Ref<engine::AspectRatioFitter> aspectRatioFitter;  // keeps the picture at its sprite's ratio
  std::vector<std::string> loadingSpriteInReoucesFolder;     // picture names, in rotation
  int loadingSpriteIndex = 0;
  engine::Ref<engine::Text> message;  // the message line
  bool isToUpperCase = false;
  std::vector<std::string> messages;  // stock messages, in rotation
  int messageIndex = 0;
  engine::Ref<engine::SceneObject> content;        // root of what is shown
  engine::Ref<engine::SceneObject> loadingObject;  // the spinner
  engine::Ref<engine::Slider> loadingSlider;       // progress, 0 to 1
  // Told the message of each progress step; nothing in the game sets it.
  std::function<void(const std::string&)> callbackSetText;

  void onCreate() override;
  void onDestroy() override;

 private:
  // The live overlay, or null.
  static AdsLoading* Live();
  static void RegisterReset();
  void Show(const std::string& text, float durationAutoHide, bool showLoadingImage, bool showAdsBrake);
  // Puts the text on the label, upper-cased when asked.
  void SetLabel(const std::string& text);
  // Loads the named picture into loadingImage (none for a name that loads nothing) and fits the ratio.
  void LoadPicture(const std::string& name);
  void FitRatio();
  void SetSliderValue(float value);
  void StopSliderTween();
  // A tween of the slider to `end`; it dies with the slider.
  void TweenSlider(float end, float seconds, bool unscaled, engine::Ease ease, std::function<void()> done);
  static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
};

}  // namespace gunsim
