// The home screen's set-up: tabs, tiles from the three catalogues, and the list's height.
#include "shell/home/ui_home_canvas.h"

#include <cmath>

#include "ads/native/game_native_handle.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/data_game_manager.h"
#include "game/data/helper_manager.h"
#include "shell/home/ui_select_gun.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {
namespace {

// The gun's entry in a saved ads-left list; past the list's end, the catalogue's count.
int AdsLeftOf(const std::vector<int32_t>& list, int id, int catalogueCount) {
  // An id that is negative or past the end falls back to the catalogue: with three saved entries,
  // id 2 reads list[2], while id 3 gets catalogueCount.
  return id >= 0 && size_t(id) < list.size() ? list[size_t(id)] : catalogueCount;
}

// A tile for a gun, named after it so that each tile has a path of its own.
UISelectGun* MakeTile(const std::string& prefab, engine::SceneObject* parent, GameMode mode,
                      const std::string& gunName) {
  // A null return means this one gun gets no tile; the callers skip it and go on with the next.
  if (!parent) return nullptr;
  engine::SceneObject* copy = engine::instantiate(prefab, parent);
  if (copy) copy->setName(gunName);
  UISelectGun* tile = copy ? copy->getComponent<UISelectGun>() : nullptr;
  // Reached when no copy was made and also when the copy lacks a UISelectGun; in the second case
  // the copy is destroyed, so no dead entry stays in the list.
  if (!tile) {
    if (copy) engine::destroy(copy);
    engine::logError("UIHomeCanvas: the tile template '" + prefab + "' makes no gun tile");
    return nullptr;
  }
  // The mode has to be set before the caller runs SetData, which reads it to decide whether to
  // hide the magazine block.
  tile->currentMode = mode;
  return tile;
}

}  // namespace

void UIHomeCanvas::onStart() {
  if (GameNativeHandle* slots = GameNativeHandle::instance.get()) slots->ShowSmallBanner();
  _dataManager = DataGameManager::instance;
  if (DataGameManager* data = _dataManager.get()) {
    // LoadDataGame builds the tiles from these three members, so they are filled before it is
    // called below.
    gunShootingData = data->gunDataMode_1;
    gunFpsData = data->gunDataMode_2;
    gunFpsTargetData = data->gunDataMode_3;
    // The start-up fits the record to the catalogues at the end of its first frames; the tiles are made
    // before that when this scene is the first one, so fit it here too (the start-up saves it).
    data->FitRecordToCatalogues(HelperManager::DataPlayer());
  } else {
    engine::logWarning(kNoDataManager);
  }
  const std::vector<engine::Button*> tabs = TabButtons();
  // Same order as TabButtons, since the loop pairs them by index; a further button there needs a
  // further handler here.
  void (UIHomeCanvas::*handlers[])() = {&UIHomeCanvas::OnMode_1, &UIHomeCanvas::OnMode_2,
                                        &UIHomeCanvas::OnMode_3};
  for (size_t i = 0; i < tabs.size(); ++i)
    if (engine::Button* tab = tabs[i]) {
      tab->onClick().removeAllListeners();
      // The handler is captured by value because the array is gone once onStart returns.
      tab->onClick().addListener(this, [this, handler = handlers[i]] { (this->*handler)(); });
    }
  for (const auto& page : _listGunModes)
    if (engine::SceneObject* p = page.get()) p->setActive(false);
  if (!_listGunModes.empty())
    if (engine::SceneObject* first = _listGunModes.front().get()) first->setActive(true);
  LoadDataGame();
  // A routine, because the fitting has to wait some frames while onStart runs on.
  startRoutine(FitListHeight());
  if (engine::Button* settings = _btnSetting.get()) {
    settings->onClick().removeAllListeners();
    settings->onClick().addListener(this, [this] { OnSetting(); });
  }
}

// The order is the tab index used by SelectTab and onStart. An unset button stays in its place as
// null, so callers check each entry.
std::vector<engine::Button*> UIHomeCanvas::TabButtons() const {
  return {_btnShooting.get(), _btnFps.get(), _btnFpsTarget.get()};
}

// Adds tiles to whatever the lists already hold and clears nothing, so it is meant to run once per
// canvas, after the record has been fitted.
void UIHomeCanvas::LoadDataGame() {
  const DataPlayer& record = HelperManager::DataPlayer();
  const engine::Assets& assets = engine::app().assets();
  // Modes 1 and 2 share one kind of catalogue.
  auto shootingTiles = [&](const GunShootingData& catalogue, engine::SceneObject* parent, GameMode mode,
                           const std::vector<int32_t>& adsLeft) {
    for (const GunShootingMode& gun : catalogue.listGun)
      if (UISelectGun* tile = MakeTile(_uiSelectPrefab, parent, mode, gun._gunName)) {
        // Both counts are passed because the tile's counter needs them: with 3 ads in the
        // catalogue and 1 left, it reads 2/3.
        tile->SetData(gun._gunID, gun._gunName, assets.findSprite(gun._gunSprite), gun._limitBulet,
                      gun._posColection, gun.typeUnlock, gun.adsCount,
                      AdsLeftOf(adsLeft, gun._gunID, gun.adsCount));
        tile->transform().setLocalScale({1, 1, 1});
      }
  };
  shootingTiles(gunShootingData, _listGunMode_1.get(), GameMode::ModeShooting,
                record.listNumberAdsModeShooting);
  shootingTiles(gunFpsData, _listGunMode_2.get(), GameMode::ModeFps, record.listNumberAdsModeFps);
  for (const GunMode3Model& gun : gunFpsTargetData.listGun)
    if (UISelectGun* tile =
            MakeTile(_uiSelectPrefab, _listGunMode_3.get(), GameMode::ModeFpsTarget, gun._gunName)) {
      // The magazine size is passed as 0, which is never seen: SetData hides the magazine block in
      // this mode.
      tile->SetData(gun._gunID, gun._gunName, assets.findSprite(gun._gunSpriteCollection), 0,
                    gun._posCollection, gun.typeUnlock, gun.adsCount,
                    AdsLeftOf(record.listNumberAdsModeFpsTarget, gun._gunID, gun.adsCount));
      tile->transform().setLocalScale({1, 1, 1});
    }
}

void UIHomeCanvas::HideIconChoose() {
  for (engine::Button* tab : TabButtons())
    if (tab && tab->object().childCount() > 0) tab->object().child(0)->setActive(false);
  for (const auto& page : _listGunModes)
    if (engine::SceneObject* p = page.get()) p->setActive(false);
}

// Clears every mark and page first, so at most one of each is on afterwards. The tab must be 0 to
// 2, as the OnMode handlers pass it, because the button lookup is not range-checked.
void UIHomeCanvas::SelectTab(int tab) {
  HideIconChoose();
  // With no page for this tab, the mark is still set but no page shows.
  if (size_t(tab) < _listGunModes.size())
    if (engine::SceneObject* page = _listGunModes[size_t(tab)].get()) page->setActive(true);
  const std::vector<engine::Button*> tabs = TabButtons();
  if (engine::Button* button = tabs[size_t(tab)]; button && button->object().childCount() > 0)
    button->object().child(0)->setActive(true);
}

void UIHomeCanvas::OnSetting() { UISetting::Show(); }

engine::Routine UIHomeCanvas::FitListHeight() {
  // Marker positions are read only after kFittingFrames frame ends, when the layout has had time
  // to place them.
  for (int i = 0; i < kFittingFrames; ++i) co_await engine::EndOfFrame();
  engine::RectTransform* top = p1.get();
  engine::RectTransform* bottom = p2.get();
  engine::RectTransform* view = rectView.get();
  if (!top || !bottom || !view) co_return;
  // Anchored positions are relative to the parent, so both markers go under the canvas before
  // their heights are compared.
  top->object().setParent(&object(), true);
  bottom->object().setParent(&object(), true);
  // The absolute value makes the order of the markers irrelevant: y of 300 and -500 gives a height
  // of 800.
  const float height = std::fabs(top->anchoredPosition().y - bottom->anchoredPosition().y);
  view->setSizeDelta({view->sizeDelta().x, height});
}

}  // namespace gunsim
