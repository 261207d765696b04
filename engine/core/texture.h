// A texture as a CPU buffer of RGBA8 pixels, rows from the top; drawing and encoding live elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Texture : public Lifetime {
 public:
  Texture() = default;
  // Sizes below 1 pixel count as 1.
  Texture(int width, int height, std::string name = {}) { resize(width, height), name_ = std::move(name); }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // Drops the content; every pixel becomes transparent black.
  void resize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
  }
  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  uint8_t* pixel(int x, int y) { return &pixels_[(size_t(y) * width_ + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &pixels_[(size_t(y) * width_ + x) * 4]; }
  void setPixel(int x, int y, Color c);
  Color getPixel(int x, int y) const;
  void fill(Color c);

 private:
  std::string name_;
  int width_ = 1;
  int height_ = 1;
  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(4, 0);
};

}  // namespace engine
