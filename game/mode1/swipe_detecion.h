// SwipeDetecion: the reload object's drag handler. A drag that began on it and ends asks the ads manager
// for an interstitial; when that request's outcome arrives, shown or not, the bullet row of the open
// in-game dialog is refilled to the loaded gun's magazine size. Further drags are ignored until the
// outcome has arrived, so one reload never asks twice.
#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
}

namespace gunsim {

class SwipeDetecion : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  static constexpr const char* kReloadDone = "Vuốt hoàn tất!";
  static constexpr const char* kNoAdsManager =
      "SwipeDetecion: no ads manager; the magazine is refilled without an ad";

  engine::Ref<engine::RectTransform> rectTransform;  // taken at creation
  engine::Vec2 startPosition;                        // the anchored position when a drag began
  // Plays the reload sound at a refill (set by the scene; the effect setting is honoured).
  engine::Ref<engine::AudioSource> reloadAudio;

  // True while an interstitial asked for by a swipe has not answered.
  bool RequestPending() const { return pending_ != nullptr; }

  void onCreate() override;
  void onBeginDrag(engine::PointerEventData& eventData) override { OnBeginDrag(eventData); }
  void onDrag(engine::PointerEventData& eventData) override { OnDrag(eventData); }
  void onEndDrag(engine::PointerEventData& eventData) override { OnEndDrag(eventData); }

  void OnBeginDrag(engine::PointerEventData& eventData);
  void OnDrag(engine::PointerEventData&) {}
  void OnEndDrag(engine::PointerEventData& eventData);

 private:
  // Refills the open dialog's row to the magazine size; nothing when the dialog is not open.
  void Refill();
  // Set while a request waits for its outcome; the callback of that request holds the same object.
  std::shared_ptr<bool> pending_;
};

}  // namespace gunsim
