// HandController: the hand that holds the chosen gun in the target range. The player drags it (its
// position follows the finger's displacement since the press, kept inside a box), it sways by random
// steps while nobody touches the screen, and every shot kicks it by a fixed recoil step. A shot casts
// a 2D ray from the gun's muzzle towards the target, scores the hit from maxScore at the target's
// centre down to minScore at its corner distance, and leaves a hole mark where it hit.
#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Camera;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace gunsim {

class DataGameManager;
class FPSTargetController;

class HandController : public engine::Component {
 public:
  static constexpr const char* kMissLog = "ban k trung";
  static constexpr const char* kNoHoleTemplate = "Image Prefab is not assigned!";

  // --- set by the building code ----------------------------------------------------------------------
  engine::Vec3 minVector{}, maxVector{};            // bounds of the hand's x and y while dragging
  engine::Ref<engine::SceneObject> point;           // the muzzle, a child of the hand
  engine::Ref<engine::BoxCollider2D> boxCollider;   // the target's 2D box, which scores every hit
  float targetYOffset = 0;                          // height above the target's centre the ray aims at
  engine::Ref<engine::ParticleSystem> smoke;        // muzzle smoke, played at every shot
  std::string imagePrefab;                          // template of the hole mark
  engine::Ref<engine::SceneObject> posBullet;       // parent of the hole marks
  float maxScore = 10;                              // at the target's centre
  float minScore = 1;                               // at or beyond the target's corner distance
  engine::Ref<engine::SpriteRenderer> _currentGun;  // shows the gun's in-game picture
  engine::Ref<engine::AudioSource> _audio;          // plays the gun's shot sound
  engine::Vec3 jerkeVector{};                       // recoil step after each shot
  engine::Vec3 supportReal{};                       // sway amplitude
  float timeNoAction = 2.5f;                        // idle seconds before the hand may sway again

  // --- state -----------------------------------------------------------------------------------------
  engine::Ref<engine::Camera> mainCamera;  // the main camera at the first frame
  engine::Ref<FPSTargetController> fpsTargetController;
  engine::Ref<DataGameManager> dataManager;
  bool isDragging = false;
  float sumScore = 0;                       // total of the level's hits
  engine::Vec3 startVector{};               // world point where the current drag began
  engine::Ref<engine::SceneObject> varObj;  // the last hole mark made
  bool isSupport = true;                    // the hand may sway

  // Shows the gun's picture, puts the muzzle at a world point and takes the gun's shot sound.
  void LoadGun(const engine::Sprite* _gun, engine::Vec3 _posPoint, const engine::AudioClip* _clip);
  // One shot: smoke and sound, the ray, the score and hole of a hit (or the miss line), then a recoil
  // step and an idle wait.
  void OnShoot();
  // maxScore at the centre down to minScore at maxDistance and beyond; 0 for a target without size.
  float CalculateScore(engine::Vec2 hitPoint, engine::Vec2 boxCenter, float maxDistance) const;
  // A hole mark at a 2D point, under posBullet.
  void CreateImageAt(engine::Vec2 position);
  // A level starts: no score yet and no hole marks.
  void ResetData();
  // A finger is on the screen and the first one is over an interface element.
  bool IsPointerOverUIObject() const;
  void StartDragging();
  void DragObjectWithFinger();
  void StopDragging();
  // Starts an idle wait: no sway for timeNoAction seconds (scaled time) from now.
  void NoAciton();
  void OnJerke();

  void onStart() override;
  void onUpdate() override;

 private:
  // A sway step while the hand is idle and allowed to sway.
  void OnRealHand();
  void Delay(float amplitude);
  engine::Routine WaitNoActive();
  engine::Routine DelayJerke();
  engine::Vec3 PointerWorldPoint() const;

  engine::RoutineHandle idleWait_;  // the running idle wait
};

}  // namespace gunsim
