// The hand's drag, sway, recoil and shot.
#include "game/mode3/hand_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/data/data_game_manager.h"
#include "game/data/helper_manager.h"
#include "game/mode3/fps_target_controller.h"

namespace gunsim {
namespace {

// Below this distance the muzzle and the aim point count as one point, and the ray has no direction.
constexpr float kSamePoint = 0.00001f;
// A sway step of amplitude m moves the hand by supportReal / kSwayDivisor * r * timeNoAction, r in ±m.
constexpr float kSwayDivisor = 6.6f;
constexpr float kSmallSway = 2.4f;
constexpr float kLargeSway = 4.5f;

}  // namespace

void HandController::onStart() {
  mainCamera = engine::Camera::main();
  fpsTargetController = FPSTargetController::instance;
  dataManager = DataGameManager::instance;
  if (DataGameManager* data = dataManager.get()) {
    const auto& guns = data->gunDataMode_3.listGun;
    const int32_t chosen = HelperManager::DataPlayer().currentGunMode_3;
    if (chosen >= 0 && size_t(chosen) < guns.size()) {
      const GunMode3Model& gun = guns[size_t(chosen)];
      engine::Assets& assets = engine::app().assets();
      LoadGun(assets.findSprite(gun._gunSpriteIngame), gun.pointVector,
              assets.findClip(gun._bulletAudioClip));
    } else {
      engine::logWarning("[HandController] the chosen mode-3 gun " + std::to_string(chosen) +
                         " is not in the catalogue; the hand keeps its picture");
    }
  } else {
    engine::logWarning("[HandController] no DataGameManager in the scene; the hand keeps its picture");
  }
  sumScore = 0;
  // The level opens with an idle wait, so the first sway step does not come at once.
  NoAciton();
}

void HandController::LoadGun(const engine::Sprite* _gun, engine::Vec3 _posPoint,
                             const engine::AudioClip* _clip) {
  if (engine::SpriteRenderer* picture = _currentGun.get()) picture->setSprite(_gun);
  // The point is given in world space, but the muzzle is a child of the hand, so from here on it
  // moves with every drag, sway and recoil.
  if (engine::SceneObject* muzzle = point.get()) muzzle->transform().setPosition(_posPoint);
  if (engine::AudioSource* audio = _audio.get()) audio->setClip(_clip);
}

bool HandController::IsPointerOverUIObject() const {
  const engine::Input& input = engine::Input::current();
  // Without a touch, as with a mouse, nothing counts as covered by the interface and the pointer
  // goes on to the hand.
  if (input.touchCount() == 0) return false;
  engine::EventSystem* events = engine::EventSystem::find();
  return events && events->isPointerOverGameObject(input.touch(0).fingerId);
}

engine::Vec3 HandController::PointerWorldPoint() const {
  const engine::Camera* camera = mainCamera.get();
  const engine::Vec2 screen = engine::Input::current().pointerPosition();
  // Without a camera the raw screen position stands in for the world point, so a drag is then
  // measured in screen units.
  if (!camera) return {screen.x, screen.y, 0};
  return camera->screenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()});
}

void HandController::onUpdate() {
  if (IsPointerOverUIObject()) return;
  const engine::Input& input = engine::Input::current();
  if (input.pointerDown()) StartDragging();
  if (input.pointerHeld() && isDragging) DragObjectWithFinger();
  if (input.pointerUp()) StopDragging();
  // Runs after the pointer handling, so a press in this frame has already set isDragging and holds
  // back the sway.
  OnRealHand();
}

void HandController::StartDragging() {
  isDragging = true;
  isSupport = true;
  startVector = PointerWorldPoint();
}

void HandController::DragObjectWithFinger() {
  isSupport = true;
  const engine::Vec3 finger = PointerWorldPoint();
  const engine::Vec3 position = transform().position();
  // The finger's displacement itself becomes the position and is not added to the old one: a press
  // at x = 2 and a finger now at x = 3 put the hand at x = 1, wherever it was before. The inner
  // std::max lifts an upper bound that lies below the lower one, because std::clamp requires
  // ordered bounds. The depth is left as it was.
  transform().setPosition(
      {std::clamp(finger.x - startVector.x, minVector.x, std::max(minVector.x, maxVector.x)),
       std::clamp(finger.y - startVector.y, minVector.y, std::max(minVector.y, maxVector.y)), position.z});
}

void HandController::StopDragging() {
  isDragging = false;
  NoAciton();
}

void HandController::NoAciton() {
  // One idle wait at a time: each action starts the idle time afresh. Waits left to run side by side
  // would each start a sway step of their own, so the hand would sway faster with every shot.
  idleWait_.stop();
  idleWait_ = startRoutine(WaitNoActive());
}

void HandController::OnJerke() { startRoutine(DelayJerke()); }

void HandController::OnRealHand() {
  if (isDragging || !isSupport) return;
  const int draw = engine::app().random().range(1, 10);
  // An odd draw such as 7 picks the small sway, an even one such as 4 the large.
  Delay(draw % 2 == 1 ? kSmallSway : kLargeSway);
}

void HandController::Delay(float amplitude) {
  const float r = engine::app().random().range(-amplitude, amplitude);
  // One random factor scales the whole vector, so the hand moves along the line of supportReal,
  // forwards or backwards. For example r = -2.4 with timeNoAction 2.5 shifts it by about -0.91
  // times supportReal. The step adds to the current position and is not held inside the drag
  // bounds.
  transform().setPosition(transform().position() + supportReal / kSwayDivisor * r * timeNoAction);
  // Waiting again after each step spaces the sway; otherwise the hand would step in every frame.
  NoAciton();
}

engine::Routine HandController::WaitNoActive() {
  isSupport = false;
  // When NoAciton stops this wait, the line after it does not run, so isSupport stays false until
  // the newer wait ends or a drag sets it.
  co_await engine::WaitSeconds(timeNoAction);
  isSupport = true;
}

engine::Routine HandController::DelayJerke() {
  // The kick comes at the end of the frame, after a drag in this frame's update has set the
  // position; applied earlier, it could be overwritten by that drag.
  co_await engine::EndOfFrame();
  transform().setPosition(transform().position() + jerkeVector);
}

void HandController::OnShoot() {
  if (engine::ParticleSystem* puff = smoke.get()) puff->play();
  if (engine::AudioSource* audio = _audio.get()) audio->play();

  if (engine::BoxCollider2D* box = boxCollider.get()) {
    const engine::Bounds bounds = box->bounds();
    const engine::Vec3 centre = bounds.center;
    const engine::Vec3 aim{centre.x, centre.y + targetYOffset, centre.z};
    // Without a muzzle object the ray starts at the hand itself.
    const engine::Vec3 muzzle = point ? point->transform().position() : transform().position();
    const engine::Vec3 toAim = aim - muzzle;
    const float length = toAim.length();
    const engine::Vec3 direction = length > kSamePoint ? toAim / length : engine::Vec3{};
    const engine::RaycastHit2D hit = engine::Physics2D::raycast(muzzle.xy(), direction.xy(), length);
    if (hit) {
      // The distance is measured from the box's centre, not from the raised aim point, so with a
      // targetYOffset a shot at the aim point scores below maxScore. The length of the extents is
      // the half diagonal: half sizes 3 and 4 in a flat box put minScore at distance 5.
      const float score = CalculateScore(hit.point, centre.xy(), bounds.extents.length());
      // Added before the call below, because the controller is handed the total including this
      // hit.
      sumScore += score;
      if (FPSTargetController* controller = fpsTargetController.get())
        controller->AddPointToListPoint(score, sumScore);
      CreateImageAt(hit.point);
    } else {
      engine::logInfo(kMissLog);
    }
  } else {
    engine::logWarning("[HandController] no target box is set; the shot cannot hit anything");
  }
  // A miss kicks the hand and restarts the idle wait just as a hit does.
  OnJerke();
  NoAciton();
}

float HandController::CalculateScore(engine::Vec2 hitPoint, engine::Vec2 boxCenter, float maxDistance) const {
  // A target without size has no score to give (and must never divide by zero).
  if (!(maxDistance > 0) || !std::isfinite(maxDistance)) return 0;
  const float t = std::clamp((hitPoint - boxCenter).length() / maxDistance, 0.f, 1.f);
  // Linear between the two scores: with 10 and 1, a hit at 2.5 of a maximum distance of 5 has t =
  // 0.5 and scores 5.5.
  return maxScore + (minScore - maxScore) * t;
}

void HandController::CreateImageAt(engine::Vec2 position) {
  if (imagePrefab.empty()) {
    engine::logWarning(kNoHoleTemplate);
    return;
  }
  engine::SceneObject* mark = engine::app().assets().instantiate(imagePrefab);
  if (!mark) {
    engine::logWarning(kNoHoleTemplate);
    return;
  }
  mark->transform().setPosition({position.x, position.y, 0});
  mark->transform().setRotation(engine::Quat::identity());
  varObj = mark;
  mark->setParent(posBullet.get(), /*worldPositionStays=*/true);
  // Keeping the world position while changing the parent turns a difference in depth into a local
  // z offset. Clearing it puts the mark in the parent's own plane.
  engine::Vec3 local = mark->transform().localPosition();
  mark->transform().setLocalPosition({local.x, local.y, 0});
}

void HandController::ResetData() {
  sumScore = 0;
  engine::SceneObject* holes = posBullet.get();
  if (!holes) return;
  // Counting upwards works because destroyed objects go at the end of the frame, so the children
  // do not shift during the loop.
  for (size_t i = 0; i < holes->childCount(); ++i) engine::destroy(holes->child(i));
}

}  // namespace gunsim
