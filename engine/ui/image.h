// A picture on the UI: a sprite tinted by the colour, drawn simple, sliced, tiled or filled (a fill
// amount of 0..1 along a direction or around the centre), optionally keeping the sprite's aspect.
#pragma once

#include <memory>

#include "engine/core/assets.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  // The sprite shown, or null (then the image is a plain coloured rectangle). Sprites from the
  // asset store live as long as it does; a sprite made at run time is kept alive by the image.
  const Sprite* sprite() const { return sprite_; }
  void setSprite(const Sprite* sprite);
  void setSprite(std::shared_ptr<const Sprite> sprite);

  ImageType type() const { return type_; }
  void setType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  // Where the fill starts: 0 left/bottom, 1 right/top for the straight fills; the corner or edge
  // index (0..3) for the radial ones.
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool value) { fillClockwise_ = value; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool value) { preserveAspect_ = value; }

  // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
  void setNativeSize();
  // The part of the rectangle the picture covers, in the element's own space (smaller than the
  // rectangle along one axis when the aspect is preserved).
  Rect drawnRect() const;

  float preferredWidth() const override { return sprite_ ? float(sprite_->width) : 0.f; }
  float preferredHeight() const override { return sprite_ ? float(sprite_->height) : 0.f; }

 private:
  const Sprite* sprite_ = nullptr;
  std::shared_ptr<const Sprite> owned_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
