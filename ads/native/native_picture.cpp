// Native-ad picture limits.
#include "ads/native/native_picture.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/texture.h"

namespace gunsim {

bool UsableNativePicture(const engine::Texture* texture) {
  if (!texture) return false;
  const int width = texture->width(), height = texture->height();
  return width >= 1 && height >= 1 && width <= kMaxNativePictureSide && height <= kMaxNativePictureSide;
}

Vector2Int FitNativePicture(int width, int height, Vector2Int limit) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const int maxWidth = std::max(limit.x, 1), maxHeight = std::max(limit.y, 1);
  if (width <= maxWidth && height <= maxHeight) return {width, height};
  // In whole numbers, so the binding side lands exactly on its limit.
  const int64_t w = width, h = height;
  if (int64_t(maxWidth) * h <= int64_t(maxHeight) * w)
    return {maxWidth, std::max<int>(1, static_cast<int>(h * maxWidth / w))};
  return {std::max<int>(1, static_cast<int>(w * maxHeight / h)), maxHeight};
}

}  // namespace gunsim
