// FPSTargetController: the level controller of the target range (the scene "FpsTarget"). It starts
// levels (the in-game dialog, the level list hidden, the target placed at the level's distance), keeps
// the score of every hit of the level being played and hands the running total to the in-game dialog.
// At its first frame it reads the player's progress with the chosen gun and turns the screen to
// landscape. One per scene: a later one destroys itself.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace gunsim {

class HandController;
class UIHomeFpsTarget;

class FPSTargetController : public engine::Component {
 public:
  // The live controller; reads as none once it is destroyed.
  static inline engine::Ref<FPSTargetController> instance;

  // --- set by the building code ----------------------------------------------------------------------
  engine::Ref<HandController> currentGun;      // the hand
  engine::Ref<engine::SceneObject> fpsTarget;  // the target object
  engine::Ref<UIHomeFpsTarget> UIHome;         // the level list

  // The highest level the player may start (0-based): the levels passed with the chosen gun when the
  // scene started, raised by every pass that unlocks a new level.
  int currentLevel = 0;
  // The level started last; the in-game dialog, the result and Replay and Next all go by it.
  int playingLevel = 0;
  // The score of every hit of the level being played, in shot order.
  std::vector<float> _listPoint;
  // The total the level being played requires.
  int targetPoint = 0;
  // Shots per level.
  int bulletLimit = 10;

  // Starts a level: opens the in-game dialog, hides the level list, takes the level's required total
  // from the table and puts the target at TargetPosition(levelId).
  void LoadLevel(int levelId);
  // Keeps a hit's score and shows the new running total.
  void AddPointToListPoint(float _point, float score);
  // Hands the running total to the open in-game dialog.
  void SetPoint(int _value, float score);
  // Shows the level list again, refreshed.
  void UpdateUILevel();
  // A pass of the level being played: the progress with the chosen gun rises to unlock the next
  // level (never past the table, never twice for one level) and the record is saved at once.
  void OnLevelPassed();

  // The number of levels in the list's table (0 without one).
  int LevelCount() const;
  // The level's required total from the table; targetPoint when the table has no such level.
  int RequiredPoints(int level) const;
  // Where a level puts the target: the higher the level, the farther away.
  static engine::Vec3 TargetPosition(int levelId) { return {0, 0, 2.f * float(levelId) - 5}; }

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};

}  // namespace gunsim
