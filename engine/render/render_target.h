// An off-screen render target: a colour texture of W x H with a depth-buffer size, and the one active
// target that pixel read-back reads from.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/texture.h"

namespace engine {

class RenderTarget : public Lifetime {
 public:
  // Sizes below 1 pixel count as 1.
  RenderTarget(int width, int height, int depthBits = 24);

  int width() const { return colour_.width(); }
  int height() const { return colour_.height(); }
  int depthBits() const { return depthBits_; }
  Texture& colour() { return colour_; }
  const Texture& colour() const { return colour_; }
  // Every pixel to one colour (what a camera's clear does).
  void clear(Color color) { colour_.fill(color); }

  // The active target, or null (the screen). A destroyed target stops being active.
  static RenderTarget* active();
  static void setActive(RenderTarget* target);

 private:
  Texture colour_;
  int depthBits_;
};

}  // namespace engine
