// Filling the native panel from an ad: texts with their limits and fallbacks, pictures checked and
// scaled to fit, the ad-choices logo, the click area and the app-install group.
#include <algorithm>
#include <cmath>

#include "ads/native/admob_native_panel.h"
#include "ads/native/native_picture.h"
#include "ads/native/native_text.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/texture.h"
#include "engine/device/screen_service.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_target.h"
#include "engine/render/texture_ops.h"
#include "engine/render/texture_sprite.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/extensions/utf8_text.h"

namespace gunsim {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.get()) shown->setText(NativeLabelText(text));
}

void SetRatio(const engine::Ref<engine::AspectRatioFitter>& fitter, float ratio) {
  if (engine::AspectRatioFitter* live = fitter.get()) live->setAspectRatio(ratio);
}

float SpriteRatio(const engine::Sprite* sprite) {
  return sprite && sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.f;
}

// The texture fitted within `limit` and made a sprite; none for a picture the panel does not take.
std::shared_ptr<const engine::Sprite> FittedSprite(const std::shared_ptr<engine::Texture>& texture,
                                                   Vector2Int limit) {
  if (!UsableNativePicture(texture.get())) return nullptr;
  const Vector2Int size = FitNativePicture(texture->width(), texture->height(), limit);
  if (size.x != texture->width() || size.y != texture->height())
    AdmobNativePanel::Resize(texture, size.x, size.y);
  return engine::createSprite(texture);
}

}  // namespace

std::string AdmobNativePanel::TypeName() const { return std::string(engine::enumName(admobNativeType)); }

void AdmobNativePanel::ReleaseAd() {
  if (nativeAd_) nativeAd_->destroy();
  nativeAd_.reset();
}

void AdmobNativePanel::SetNativeAds(std::shared_ptr<sdk::NativeAd> ad) {
  if (!ad) return;
  if (ad != nativeAd_) {
    ReleaseAd();  // the ad shown before goes, with its textures
    nativeAd_ = ad;
    ad->paid().subscribe([](const sdk::AdValue& value) { OnPaidEvent(value); });
  }
  FillIcon(*ad);
  FillTexts(*ad);
  FillAdChoices(*ad);
  FillImage(*ad);
  FillClickArea(*ad);
  FillInstallGroup(*ad);
  object().setActive(true);
}

void AdmobNativePanel::FillIcon(const sdk::NativeAd& ad) {
  engine::Image* icon = adIcon.get();
  if (!icon) return;
  std::shared_ptr<engine::Texture> texture = ad.iconTexture();
  if (texture) texture->setName("iconTexture_" + TypeName());
  if (std::shared_ptr<const engine::Sprite> sprite = FittedSprite(texture, iconMaxSize)) {
    icon->setSprite(sprite);
    icon->setPreserveAspect(true);
  } else {
    icon->setSprite(adIconSprite);
  }
  SetRatio(adIconAspectRatioFitter, 1);
}

void AdmobNativePanel::FillTexts(const sdk::NativeAd& ad) {
  if (adHeadLine)
    SetLabel(adHeadLine, LimitNativeText(ad.headline(), kHeadlineFallback, adHeadLineMaxLenght, true));
  if (adBody) SetLabel(adBody, LimitNativeText(ad.body(), kBodyFallback, adBodyMaxLenght, false));
  if (advertiser) {
    const std::string name = ad.advertiser();
    SetLabel(advertiser, name.empty() ? kAdvertiserFallback : name);
  }
  if (callToActionText) SetLabel(callToActionText, ToUpperInvariant(ad.callToAction()));
}

void AdmobNativePanel::FillAdChoices(const sdk::NativeAd& ad) {
  engine::Image* logo = adChoice.get();
  if (!logo) return;
  std::shared_ptr<engine::Texture> texture = ad.adChoicesLogoTexture();
  if (texture) texture->setName("adChoiceTexture_" + TypeName());
  if (UsableNativePicture(texture.get())) {
    logo->setSprite(engine::createSprite(texture));
    logo->setPreserveAspect(true);
    logo->object().setActive(true);
  } else {
    logo->object().setActive(false);
  }
}

void AdmobNativePanel::FillImage(const sdk::NativeAd& ad) {
  engine::Image* image = adImage.get();
  if (!image) return;
  const std::vector<std::shared_ptr<engine::Texture>> textures = ad.imageTextures();
  if (textures.empty()) return;  // the image stays as it was
  for (const std::shared_ptr<engine::Texture>& texture : textures)
    if (texture)
      texture->setName("adImageTexture_" + std::to_string(texture->width()) + "x" +
                       std::to_string(texture->height()) + "_" + TypeName());
  const std::shared_ptr<engine::Texture>& first = textures.front();
  const float ratio = UsableNativePicture(first.get()) ? float(first->width()) / float(first->height()) : 1.f;
  if (std::shared_ptr<const engine::Sprite> sprite = FittedSprite(first, adImageMaxSize)) {
    SetRatio(adImageAspectRatioFitter, ratio);
    image->setSprite(sprite);
    // An ad without an icon shows its picture as the icon too.
    engine::Image* icon = adIcon.get();
    if (icon && icon->sprite() == adIconSprite) {
      SetRatio(adIconAspectRatioFitter, ratio);
      icon->setSprite(sprite);
    }
  } else if (adImageSprite) {
    SetRatio(adImageAspectRatioFitter, SpriteRatio(adImageSprite));
    image->setSprite(adImageSprite);
  }
}

void AdmobNativePanel::FillClickArea(sdk::NativeAd& ad) {
  engine::BoxCollider2D* collider = adImageCollider.get();
  bool registered = false;
  if (engine::Image* image = adImage.get())
    registered = ad.registerClickableObjects({engine::Ref<engine::SceneObject>(&image->object())});
  else if (collider)
    registered = ad.registerClickableObjects({engine::Ref<engine::SceneObject>(&collider->object())});
  if (!collider) return;
  const float width = useFakeCollider ? fakeSizeW : originSizeW;
  const float height = useFakeCollider ? fakeSizeH : originSizeH;
  const engine::Vec2 size{GetWidthSize(width, useScaleSize), GetHeightSize(height, useScaleSize)};
  collider->setSize(size);
  if (auto* image = collider->object().getComponent<engine::Image>()) image->setRaycastTarget(true);
  engine::logInfo("[AdsManager]:" + TypeName() +
                  (registered ? " Sucess adImageCollider " : " Failed to register adImageCollider ") +
                  engine::toString(size));
}

void AdmobNativePanel::FillInstallGroup(const sdk::NativeAd& ad) {
  engine::SceneObject* group = installGroup.get();
  if (!group) return;
  const std::string storeName = ad.store();
  if (storeName.empty()) return;  // the group stays as it was
  group->setActive(true);
  SetLabel(store, storeName);
  double rating = ad.starRating();
  if (!(rating > 0)) rating = engine::random().range(4.0f, 4.5f);  // none, or not a number
  if (engine::Image* fill = starRatingFill.get())
    fill->setFillAmount(std::clamp(float(rating * 0.2), 0.f, 1.f));
  const std::string cost = ad.price();
  SetLabel(price, cost.empty() ? kPriceFallback : cost);
}

std::shared_ptr<engine::Texture> AdmobNativePanel::Resize(std::shared_ptr<engine::Texture> texture,
                                                          int newWidth, int newHeight) {
  if (!texture) return texture;
  engine::RenderTarget target(newWidth, newHeight);
  engine::blit(*texture, target);
  texture->resize(target.width(), target.height());
  texture->pixels() = target.colour().pixels();
  return texture;
}

float AdmobNativePanel::GetWidthSize(float width, bool scaleSize) const {
  if (!scaleSize) return width;
  const engine::Rect safe = engine::ScreenService::current().safeArea();
  return safe.width / (safe.height > safe.width ? 1080.f : 1920.f) * width;
}

float AdmobNativePanel::GetHeightSize(float bannerSizeH, bool scaleSize) const {
  if (!scaleSize) return bannerSizeH;
  const engine::Rect safe = engine::ScreenService::current().safeArea();
  return safe.height / (safe.height > safe.width ? 1920.f : 1080.f) * bannerSizeH;
}

}  // namespace gunsim
