// Raw images.
#include "engine/ui/raw_image.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::setTexture(Texture* texture) {
  texture_ = texture;
  setLayoutDirty();
}

float RawImage::preferredWidth() const {
  Texture* t = texture_.get();
  return t ? float(t->width()) * std::fabs(uvRect_.width) : 0.f;
}

float RawImage::preferredHeight() const {
  Texture* t = texture_.get();
  return t ? float(t->height()) * std::fabs(uvRect_.height) : 0.f;
}

void RawImage::setNativeSize() {
  if (!texture_.get()) return;
  RectTransform& r = rectTransform();
  r.setAnchorMax(r.anchorMin());
  r.setSizeDelta({std::round(preferredWidth()), std::round(preferredHeight())});
}

}  // namespace engine
