// UIResult: the result dialog of a target-range level: pass or fail, the level's total against its
// required total, one row per hit, and Next (after an interstitial), Replay (after an earned rewarded
// video), Home (after an interstitial) and Settings. A pass raises the player's progress with the
// chosen gun and saves it at once. Each ad button makes one request per tap and acts once per
// request; the back key does nothing here, so the player always leaves by one of the buttons.
#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/core/handle.h"
#include "game/mode3/ad_request_gate.h"
#include "shell/menu/dialog.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace gunsim {

class UIResult : public Dialog<UIResult> {
 public:
  static constexpr engine::Color kPassColor{0, 0, 1, 1};
  static constexpr engine::Color kFailColor{1, 0, 0, 1};

  // Opens a fresh result dialog (one still closing is dropped first).
  static void Show();
  static void Hide();

  UIResult() { Cancelable = false; }

  // --- set by the building code ----------------------------------------------------------------------
  const engine::Sprite* imageComplete = nullptr;
  const engine::Sprite* imageFail = nullptr;
  engine::Ref<engine::Image> titleMission;
  engine::Ref<engine::Text> yourPoint;
  engine::Ref<engine::Text> requiedTxt;
  engine::Ref<engine::SceneObject> contentStats;  // container of the rows
  std::string statObj;                            // template of one row (with InforStatPoint)
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnReplay;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnSetting;

  // Fills the result of a level whose hits total _playerPoint against targetPoint.
  void OnLoadUIResult(float _playerPoint, float targetPoint);
  // Replay: asks for a rewarded video and replays the level once the reward is earned.
  void OnShowAds();
  // Starts the level just played again and closes the result.
  void OnReplay();
  // Next: asks for an interstitial and, whatever its outcome, starts the next level (or, after the
  // last level, shows the level list).
  void OnNext();
  // Home: asks for an interstitial and, whatever its outcome, shows the level list again.
  void OnHome();
  void OnSetting();

  bool passed() const { return passed_; }
  bool acted() const { return acted_; }

  // First frame: wires the four buttons.
  void onStart() override;

 private:
  void GoToLevelList();
  // Asks for an interstitial through the gate and runs `then` once, with the request's outcome.
  void AskInterstitial(void (UIResult::*then)());
  void NextLevel();
  AdRequestGate adRequests_;
  bool passed_ = false;
  // Next, Replay or Home has done its work: the closing dialog takes no further taps, and an ad
  // outcome that arrives now changes nothing.
  bool acted_ = false;
};

}  // namespace gunsim
