// The gun tile: filling it, the tap, the rewarded unlock and playing the gun in its mode.
#include "shell/home/ui_select_gun.h"

#include <algorithm>
#include <vector>

#include "ads/manager/ads_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/device/screen_service.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/helper_manager.h"
#include "game/mode1/game_manager.h"
#include "shell/constants/sc_static.h"

namespace gunsim {
namespace {

std::vector<int32_t>* AdsList(GameMode mode) {
  DataPlayer& record = HelperManager::DataPlayer();
  switch (mode) {
    case GameMode::ModeShooting:
      return &record.listNumberAdsModeShooting;
    case GameMode::ModeFps:
      return &record.listNumberAdsModeFps;
    case GameMode::ModeFpsTarget:
      return &record.listNumberAdsModeFpsTarget;
    case GameMode::None:
      break;
  }
  return nullptr;
}

// The magazine block: the grandparent of the magazine text.
engine::SceneObject* MagazineBlock(const engine::Text* text) {
  engine::SceneObject* parent = text ? text->object().parent() : nullptr;
  return parent ? parent->parent() : nullptr;
}

}  // namespace

UISelectGun::PendingReward& UISelectGun::Pending() {
  static PendingReward pending;
  static const bool reset = engine::registerStaticReset([] { pending = {}; });
  (void)reset;
  return pending;
}

bool UISelectGun::FreeToAsk() {
  PendingReward& pending = Pending();
  if (!pending.answered) return true;
  if (pending.covered && engine::Time::timeScale() != 0) {
    pending = {};
    return true;
  }
  return false;
}

void UISelectGun::onUpdate() {
  PendingReward& pending = Pending();
  if (pending.answered && engine::Time::timeScale() == 0) pending.covered = true;
}

std::string UISelectGun::CounterText(int watched, int total) {
  return "WATCH ADS TO UNLOCK(" + std::to_string(watched) + "/" + std::to_string(total) + ")";
}

void UISelectGun::SetData(int id, const std::string& name, const engine::Sprite* iconSprite, int limit,
                          engine::Vec3 pos, TypeUnlock type, int catalogueAds, int dataPlayerAdsCount) {
  index = id;
  if (engine::Text* text = _nameTxt.get()) text->setText(name);
  if (engine::SceneObject* holder = _posIcon.get()) holder->transform().setLocalPosition(pos);
  if (engine::Image* image = icon.get()) {
    image->setSprite(iconSprite);
    image->setNativeSize();
  }
  if (currentMode == GameMode::ModeFpsTarget)
    if (engine::SceneObject* block = MagazineBlock(limitBulet.get())) block->setActive(false);
  if (engine::Text* text = limitBulet.get()) text->setText(std::to_string(limit));
  typeUnlock = type;
  adsCount = catalogueAds;
  if (type == TypeUnlock::Ads && dataPlayerAdsCount >= 1) {
    SetColor(unlockColor);
    if (engine::SceneObject* badge = iconAds.get()) badge->setActive(true);
    ShowCounter(dataPlayerAdsCount);
  } else {
    if (engine::SceneObject* badge = iconAds.get()) badge->setActive(false);
    SetColor(engine::Color::white());
  }
  saveAdsCount = dataPlayerAdsCount;
}

void UISelectGun::ShowCounter(int left) {
  // Watched out of the gun's total, so the counter climbs to the total as videos are earned and
  // reads the same after a restart. The total is the catalogue's count, or the saved count when a
  // changed catalogue now asks for fewer.
  const int total = std::max({adsCount, saveAdsCount, left});
  if (engine::Text* text = textUnlock.get()) text->setText(CounterText(total - left, total));
}

void UISelectGun::ShowUnlocked() {
  SetColor(engine::Color::white());
  if (engine::SceneObject* badge = iconAds.get()) badge->setActive(false);
}

void UISelectGun::SetColor(engine::Color color) {
  if (engine::Image* image = bgImage.get()) image->setColor(color);
  if (engine::Image* image = icon.get()) image->setColor(color);
  if (engine::Text* text = limitBulet.get()) {
    text->setColor(color);
    if (engine::SceneObject* block = MagazineBlock(text); block && block->childCount() > 0)
      if (engine::Image* image = block->child(0)->getComponent<engine::Image>()) image->setColor(color);
  }
}

int UISelectGun::AdsLeft() const {
  const std::vector<int32_t>* list = AdsList(currentMode);
  if (!list) return 0;
  // A list shorter than its catalogue is extended with the catalogue's counts when the home screen
  // starts; a gun past its end still needs its catalogue count.
  if (index < 0 || size_t(index) >= list->size()) return adsCount;
  return (*list)[size_t(index)];
}

void UISelectGun::OnSelect() {
  if (currentMode == GameMode::None) return OnSelectButton();
  if (!FreeToAsk()) return;
  if (AdsLeft() <= 0) return OnSelectButton();
  AskReward([this] { Earned(); });
}

void UISelectGun::OnUnlock() {
  if (!FreeToAsk()) return;
  AskReward([this] { OnSelect(); });
}

bool UISelectGun::AskReward(std::function<void()> earned) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) {
    engine::logWarning(kNoAdsManager);
    return false;
  }
  auto answered = std::make_shared<bool>(false);
  Pending() = {answered, false};
  engine::Ref<UISelectGun> self = this;
  ads->ShowRewardBasedVideo([self, answered, earned](bool hasReward) {
    if (*answered) return;
    *answered = true;
    if (Pending().answered == answered) Pending() = {};
    // `earned` belongs to the tile: it runs only while the tile lives.
    if (hasReward && self) earned();
  });
  return true;
}

void UISelectGun::Earned() {
  // The count as it stands now, not as it was at the tap; never below 0.
  const int left = std::max(0, AdsLeft() - 1);
  ChangeData(left);
  if (left > 0) return ShowCounter(left);
  ShowUnlocked();
  OnSelectButton();
}

void UISelectGun::ChangeData(int adsNumber) {
  if (std::vector<int32_t>* list = AdsList(currentMode)) {
    if (index >= 0 && size_t(index) < list->size())
      (*list)[size_t(index)] = adsNumber;
    else
      engine::logError("UISelectGun: the saved ads list has no entry for gun " + std::to_string(index));
  }
  HelperManager::Save();
}

void UISelectGun::OnSelectButton() {
  switch (currentMode) {
    case GameMode::ModeShooting:
      if (GameManager* manager = GameManager::Instance())
        manager->LoadGunShooting(index);
      else
        engine::logWarning(kNoGameManager);
      break;
    case GameMode::ModeFps:
      HelperManager::DataPlayer().currentGunMode_2 = index;
      HelperManager::OnLoadScene(ScStatic::MODE_FPS, LoadSceneMode::Single);
      break;
    case GameMode::ModeFpsTarget:
      HelperManager::DataPlayer().currentGunMode_3 = index;
      startRoutine(TurnThenLoad(ScStatic::MODE_TARGET));
      break;
    case GameMode::None:
      break;
  }
}

engine::Routine UISelectGun::TurnThenLoad(std::string scene) {
  engine::ScreenService& screen = engine::ScreenService::current();
  screen.requestOrientation(engine::ScreenOrientation::LandscapeLeft);
  while (screen.orientation() != engine::ScreenOrientation::LandscapeLeft) co_await engine::NextFrame();
  HelperManager::OnLoadScene(scene, LoadSceneMode::Single);
  // A scene that cannot be loaded leaves the player on the home screen: give it back its portrait.
  if (!engine::app().scenes().isRegistered(scene))
    screen.requestOrientation(engine::ScreenOrientation::Portrait);
}

}  // namespace gunsim
