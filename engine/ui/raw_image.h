// A texture shown on the UI through a rectangle of its coordinates (fractions 0..1), tinted by the
// colour. The texture is not owned: the image shows nothing once it is gone.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  Texture* texture() const { return texture_.get(); }
  void setTexture(Texture* texture);
  // x, y, width, height as fractions of the texture.
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect uv) { uvRect_ = uv; }
  // Sizes the rectangle to the texture's pixels covered by the uv rectangle.
  void setNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
