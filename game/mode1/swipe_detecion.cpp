// The swipe reload: one interstitial request per reload, then the refill.
#include "game/mode1/swipe_detecion.h"

#include "ads/manager/ads_manager.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/data/helper_manager.h"
#include "game/mode1/game_manager.h"
#include "game/mode1/ui_ingame_shooting.h"

namespace gunsim {

// Turns the end of a drag into one interstitial request and the request's outcome into a refill.
// The pending request is a shared flag: the component holds it to block further drags, and the
// callback holds it to recognise a repeated outcome. Without an ads manager the refill runs at
// once.
void SwipeDetecion::onCreate() { rectTransform = engine::RectTransform::of(object()); }

void SwipeDetecion::OnBeginDrag(engine::PointerEventData&) {
  if (engine::RectTransform* rect = rectTransform.get()) startPosition = rect->anchoredPosition();
}

void SwipeDetecion::OnEndDrag(engine::PointerEventData&) {
  if (pending_) return;
  AdsManager* ads = AdsManager::Instance();
  if (!ads) {
    engine::logWarning(kNoAdsManager);
    Refill();
    return;
  }
  auto request = std::make_shared<bool>(false);  // true once this request's outcome has been handled
  // Stored before the call, so an outcome delivered inside ShowInterstitial itself still finds the
  // request and clears it.
  pending_ = request;
  // The callback keeps a handle instead of a plain this, because the component may be gone when
  // the outcome arrives.
  engine::Ref<SwipeDetecion> self = this;
  ads->ShowInterstitial([self, request](bool) {
    if (*request) return;
    *request = true;
    SwipeDetecion* swipe = self.get();
    if (!swipe) return;
    if (swipe->pending_ == request) swipe->pending_.reset();
    swipe->Refill();
  });
}

void SwipeDetecion::Refill() {
  UIIngameShooting* dialog = UIIngameShooting::Instance();
  GameManager* manager = GameManager::Instance();
  if (!dialog || !UIIngameShooting::IsOpen() || !manager) return;
  dialog->SpawBulletLimit(manager->xxxx);
  if (engine::AudioSource* audio = reloadAudio.get(); audio && HelperManager::DataPlayer().isEffect)
    audio->play();
  engine::logInfo(kReloadDone);
}

}  // namespace gunsim
