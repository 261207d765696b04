// UISelectGun: one gun tile of the home screen: the gun's name, icon and magazine size, and, while the
// gun still needs rewarded ads, a tint, the ads badge and the unlock counter. A tap plays the gun in its
// mode, or asks for a rewarded video; each video earned lowers the gun's saved count of ads left by one,
// and at 0 the gun plays. Taps are ignored while a request waits for its outcome.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/data/type_unlock.h"
#include "shell/home/game_mode.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gunsim {

class UISelectGun : public engine::Component {
 public:
  static constexpr const char* kNoAdsManager = "UISelectGun: no ads manager; the rewarded video is not shown";
  static constexpr const char* kNoGameManager = "UISelectGun: no GameManager; the mode-1 gun is not played";

  int index = 0;  // the gun id: its position in the catalogue and in the ads-left list
  GameMode currentMode = GameMode::None;
  TypeUnlock typeUnlock = TypeUnlock::None;

  // --- set by the tile's template ------------------------------------------------------------------
  engine::Ref<engine::Image> bgImage, icon;
  engine::Ref<engine::Text> _nameTxt;
  engine::Ref<engine::SceneObject> _posIcon;
  engine::Ref<engine::Text> limitBulet;  // its grandparent is the magazine block
  engine::Ref<engine::Button> btnSelect;
  engine::Ref<engine::Text> textUnlock;
  engine::Color unlockColor = engine::Color::white();
  engine::Ref<engine::SceneObject> iconAds;
  int saveAdsCount = 0;  // the count of ads left when the tile was filled
  int adsCount = 0;      // the gun's catalogue count when the tile was filled (the counter's total)

  // Fills the tile. `adsCount` is the catalogue's count of ads for the gun, `dataPlayerAdsCount` its
  // entry in the ads-left list.
  void SetData(int id, const std::string& name, const engine::Sprite* iconSprite, int limit, engine::Vec3 pos,
               TypeUnlock type, int adsCount, int dataPlayerAdsCount);
  // Colours the background, the icon, the magazine text and the magazine block's picture.
  void SetColor(engine::Color color);
  // The tile's button: play, or ask for a rewarded video.
  void OnSelect();
  // Plays the gun in the tile's mode.
  void OnSelectButton();
  // Stores the gun's count of ads left and saves the player record.
  void ChangeData(int adsNumber);
  // Asks for a rewarded video and, when it is earned, runs OnSelect.
  void OnUnlock();

  // The unlock counter: "WATCH ADS TO UNLOCK(watched/total)".
  static std::string CounterText(int watched, int total);
  // True while a rewarded request of a tile waits for its outcome.
  static bool RequestPending() { return Pending().answered != nullptr; }

  void onUpdate() override;

 private:
  // The gun's entry in the ads-left list of the tile's mode (its catalogue count past the list's end).
  int AdsLeft() const;
  void ShowCounter(int left);
  void ShowUnlocked();
  // Asks for a rewarded video; `earned` runs when it is. False when no request could be made.
  bool AskReward(std::function<void()> earned);
  void Earned();
  engine::Routine TurnThenLoad(std::string scene);

  // The one rewarded request of the home screen's tiles that waits for its outcome. The ads manager
  // hands an outcome to the latest request's callback, so while one waits no tile may ask again, or
  // one tile's reward would go to another.
  struct PendingReward {
    std::shared_ptr<bool> answered;  // shared with the request's callback
    bool covered = false;            // a full-screen ad has covered the game since the request
  };
  static PendingReward& Pending();
  // False when a request still waits. A rewarded ad closed without its reward sends no outcome at all:
  // a request that was covered by an ad and is uncovered again no longer counts as waiting.
  static bool FreeToAsk();
};

}  // namespace gunsim
