// The narrowing view and the scope pictures.
#include "game/mode2/scope_view.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "game/mode2/game_fps_manger.h"
#include "game/mode2/gun_3d.h"

namespace gunsim {
namespace {

// Eases one raise amount between 0 and 1 and turns it into the camera's field of view and the
// opacity of the two pictures. The late update moves the amount towards the gun's scope flag, and
// show() derives the rest from it. The curve here is flat at both ends, and its two bounds must
// differ because it divides by their distance.
float smoothStep(float from, float to, float x) {
  float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// The lens closes in over the last part of the raise.
constexpr float kLensFrom = 0.6f;

}  // namespace

void ScopeView::onStart() { show(); }

void ScopeView::onLateUpdate() {
  GameFPSManger* owner = manager.get();
  Gun3D* gun = owner ? owner->gun() : nullptr;
  const float target = gun && gun->_isScope ? 1.f : 0.f;
  // A raise time of 0 or less gives a full step, which switches at once and avoids the division.
  // At 0.25 s, a frame of 0.05 s moves the amount by 0.2.
  const float step = raiseSeconds > 0 ? float(engine::Time::deltaTime()) / raiseSeconds : 1.f;
  amount_ = amount_ < target ? std::min(target, amount_ + step) : std::max(target, amount_ - step);
  show();
}

void ScopeView::show() {
  GameFPSManger* owner = manager.get();
  Gun3D* gun = owner ? owner->gun() : nullptr;
  const bool lens = gun && gun->typeGun == TypeGun3D::Scope;
  if (engine::Camera* view = camera.get()) {
    const float narrowest = lens ? scopeFieldOfView : sightFieldOfView;
    // Halfway up with a lens this is 60 + (22 - 60) * 0.5 = 41 degrees.
    view->setFieldOfView(normalFieldOfView + (narrowest - normalFieldOfView) * smoothStep(0, 1, amount_));
  }
  if (engine::CanvasGroup* sight = sightView.get()) sight->setAlpha(lens ? 0 : amount_);
  if (engine::CanvasGroup* scope = scopeView.get())
    scope->setAlpha(lens ? smoothStep(kLensFrom, 1, amount_) : 0);
}

}  // namespace gunsim
