// Render targets and the active one.
#include "engine/render/render_target.h"

#include "engine/core/statics.h"

namespace engine {
namespace {
Ref<RenderTarget>& activeTarget() {
  static Ref<RenderTarget> target;
  // A static initialiser runs once, so the reset is registered on the first call only. The lambda
  // needs no capture because target is itself static.
  static const bool registered = registerStaticReset([] { target.reset(); });
  (void)registered;
  return target;
}
}  // namespace

RenderTarget::RenderTarget(int width, int height, int depthBits)
    : colour_(width, height, "RenderTarget"), depthBits_(depthBits) {}

RenderTarget* RenderTarget::active() { return activeTarget().get(); }

// Passing null makes the next readPixels() log an error and return false.
void RenderTarget::setActive(RenderTarget* target) { activeTarget() = Ref<RenderTarget>(target); }

}  // namespace engine
