// Images.
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Image::setSprite(const Sprite* sprite) {
  if (sprite == sprite_ && !owned_) return;
  owned_.reset();
  sprite_ = sprite;
  setLayoutDirty();
}

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
  owned_ = std::move(sprite);
  sprite_ = owned_.get();
  setLayoutDirty();
}

void Image::setNativeSize() {
  if (!sprite_) return;
  RectTransform& r = rectTransform();
  r.setAnchorMax(r.anchorMin());
  r.setSizeDelta({float(sprite_->width), float(sprite_->height)});
}

Rect Image::drawnRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect_ || !sprite_ || sprite_->width <= 0 || sprite_->height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  float spriteRatio = float(sprite_->width) / float(sprite_->height);
  float rectRatio = r.width / r.height;
  Vec2 pivot = rectTransform().pivot();
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
  }
  float w = r.height * spriteRatio;
  return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

}  // namespace engine
