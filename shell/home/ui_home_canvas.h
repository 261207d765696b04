// UIHomeCanvas: the home screen of the scene "GameShooting". Three tabs, one per play mode, each a
// scrolling list of gun tiles built from that mode's catalogue and the saved counts of ads left; a
// settings button. At its first frame it builds the tiles, shows the mode-1 page and fits the list's
// height between two markers once the layout has settled.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/data/gun_mode3_data.h"
#include "game/data/gun_shooting_data.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace gunsim {

class DataGameManager;

class UIHomeCanvas : public engine::Component {
 public:
  static constexpr int kFittingFrames = 5;
  static constexpr const char* kNoDataManager =
      "UIHomeCanvas: no DataGameManager; the home screen has no gun tiles";

  GunShootingData gunShootingData, gunFpsData;  // modes 1 and 2, taken at the first frame
  GunMode3Data gunFpsTargetData;                // mode 3
  engine::Ref<DataGameManager> _dataManager;

  // --- set by the scene ----------------------------------------------------------------------------
  std::string _uiSelectPrefab;  // the tile template
  engine::Ref<engine::SceneObject> _listGunMode_1, _listGunMode_2, _listGunMode_3;
  std::vector<engine::Ref<engine::SceneObject>> _listGunModes;  // the tab pages, mode 1 first
  engine::Ref<engine::Button> _btnSetting;
  engine::Ref<engine::Button> _btnShooting, _btnFps, _btnFpsTarget;  // first child: the selected mark
  engine::Ref<engine::RectTransform> rectView;
  engine::Ref<engine::RectTransform> p1, p2;

  void LoadDataGame();
  void OnMode_1() { SelectTab(0); }
  void OnMode_2() { SelectTab(1); }
  void OnMode_3() { SelectTab(2); }
  // Hides every tab's selected mark and every page.
  void HideIconChoose();
  void OnSetting();

  void onStart() override;

 private:
  void SelectTab(int tab);
  engine::Routine FitListHeight();
  std::vector<engine::Button*> TabButtons() const;
};

}  // namespace gunsim
