// The overlay's show, progress, hide and settings steps.
#include "ads/overlay/ads_loading.h"

#include <algorithm>

#include "ads/overlay/fill_loading.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/extensions/utf8_text.h"

namespace gunsim {
namespace {

constexpr const char* kNullWarning = "AdsLoading NULL";

// An index into a rotation of `count` entries (count > 0), whatever the stored index has become.
int Wrap(int index, size_t count) {
  int n = int(count);
  return ((index % n) + n) % n;
}

}  // namespace

void AdsLoading::RegisterReset() {
  static const bool registered = engine::registerStaticReset([] {
    instance.reset();
    messageDefault = kDefaultMessage;
  });
  (void)registered;
}

AdsLoading* AdsLoading::Live() { return instance.get(); }

void AdsLoading::onCreate() {
  RegisterReset();
  instance = this;
  SetActive(content, false);
  SetSliderValue(0);
}

void AdsLoading::onDestroy() {
  if (instance.get() == this) instance.reset();
}

void AdsLoading::ShowLoading(const std::string& message, float durationAutoHide, bool showLoadingImage,
                             bool showAdsBrake) {
  AdsLoading* overlay = Live();
  if (!overlay) {
    engine::logWarning(kNullWarning);
    return;
  }
  engine::logInfo("AdsLoading ShowLoading");
  overlay->Show(message, durationAutoHide, showLoadingImage, showAdsBrake);
}

void AdsLoading::ShowNotice(const std::string& message, float durationAutoHide) {
  AdsLoading* overlay = Live();
  if (!overlay) {
    engine::logWarning(kNullWarning);
    return;
  }
  engine::logInfo("AdsLoading ShowNotice");
  overlay->Show(message, durationAutoHide, false, false);
}

void AdsLoading::SetUpdate(const std::string& message, float process, float durationTime,
                           bool showLoadingImage) {
  AdsLoading* overlay = Live();
  if (!overlay) return;
  SetActive(overlay->content, true);
  SetActive(overlay->loadingObject, showLoadingImage);
  overlay->SetLabel(message);
  overlay->StopSliderTween();
  overlay->TweenSlider(process, durationTime, /*unscaled=*/false, engine::Ease::Linear, nullptr);
  if (overlay->callbackSetText) overlay->callbackSetText(message);
}

void AdsLoading::HideLoading(const std::string& message) {
  AdsLoading* overlay = Live();
  if (!overlay) {
    engine::logWarning(kNullWarning);
    return;
  }
  engine::logInfo("AdsLoading HideLoading");
  overlay->SetLabel(message.empty() ? messageDefault : message);
  overlay->Hide(kHideSeconds);
}

void AdsLoading::Show(const std::string& text, float durationAutoHide, bool showLoadingImage,
                      bool showAdsBrake) {
  if (showLoadingImage && !loadingSpriteInReoucesFolder.empty()) {
    loadingSpriteIndex = Wrap(loadingSpriteIndex, loadingSpriteInReoucesFolder.size());
    LoadPicture(loadingSpriteInReoucesFolder[size_t(loadingSpriteIndex)]);
    ++loadingSpriteIndex;
  }
  if (loadingImage) loadingImage->object().setActive(showAdsBrake);
  SetActive(loadingObject, showLoadingImage);
  FitRatio();

  std::string shown = text;
  if (shown.empty() && !messages.empty()) {
    int index = Wrap(messageIndex, messages.size());
    shown = messages[size_t(index)];
    messageIndex = index + 1;
  }
  if (shown.empty()) shown = messageDefault;
  SetLabel(shown);
  SetActive(content, true);

  StopSliderTween();
  engine::Ref<AdsLoading> self(this);
  TweenSlider(1.f, durationAutoHide, /*unscaled=*/false, engine::Ease::Linear, [self] {
    if (AdsLoading* overlay = self.get()) overlay->Hide(kHideSeconds);
  });
}

void AdsLoading::Hide(float durationTime) {
  if (FillLoading* bar = FillLoading::instance.get()) bar->ResetMax();
  StopSliderTween();
  if (precent() == 1.f) {
    SetSliderValue(0);
    SetActive(loadingObject, false);
    SetActive(content, false);
    return;
  }
  SetActive(loadingObject, false);
  engine::Ref<AdsLoading> self(this);
  TweenSlider(1.f, durationTime, /*unscaled=*/true, engine::Ease::OutCubic, [self] {
    if (AdsLoading* overlay = self.get()) {
      overlay->SetSliderValue(0);
      SetActive(overlay->content, false);
    }
  });
}

void AdsLoading::OnValidate() {
  if (!aspectRatioFitter && loadingImage)
    aspectRatioFitter = loadingImage->getComponent<engine::AspectRatioFitter>();
  if (!loadingSpriteInReoucesFolder.empty()) LoadPicture(loadingSpriteInReoucesFolder.front());
  FitRatio();
  if (messages.empty()) messages.push_back(messageDefault);
  SetLabel(messages.front());
}

void AdsLoading::SetLabel(const std::string& text) {
  if (message) message->setText(isToUpperCase ? ToUpperInvariant(text) : text);
}

void AdsLoading::LoadPicture(const std::string& name) {
  if (!loadingImage) return;
  loadingImage->setSprite(engine::app().assets().findSprite(name));
}

void AdsLoading::FitRatio() {
  if (!loadingImage || !aspectRatioFitter) return;
  const engine::Sprite* sprite = loadingImage->sprite();
  if (!sprite) return;
  aspectRatioFitter->setAspectRatio(float(std::max(sprite->width, 1)) / float(std::max(sprite->height, 1)));
}

void AdsLoading::SetSliderValue(float value) {
  if (loadingSlider) loadingSlider->setValue(value);
}

void AdsLoading::StopSliderTween() {
  if (loadingSlider) engine::tweens().kill(*loadingSlider, /*complete=*/false);
}

void AdsLoading::TweenSlider(float end, float seconds, bool unscaled, engine::Ease ease,
                             std::function<void()> done) {
  engine::Slider* slider = loadingSlider.get();
  if (!slider) return;
  engine::Ref<engine::Slider> target(slider);
  engine::TweenHandle tween = engine::tweenValue<float>([target] { return target ? target->value() : 0.f; },
                                                        [target](const float& value) {
                                                          if (target) target->setValue(value);
                                                        },
                                                        end, seconds);
  tween.setEase(ease).setUnscaledTime(unscaled).setTarget(*slider);
  if (done) tween.onComplete(std::move(done));
}

void AdsLoading::SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace gunsim
