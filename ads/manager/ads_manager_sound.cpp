// The ads manager's muting and restoring of the game around full-screen ads.
#include "ads/manager/ads_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/tween_service.h"

namespace gunsim {
namespace {
constexpr const char* kVolumeFadeId = "SetVolumeFade";
}  // namespace

void AdsManager::MuteGameSound() {
  SetVolumeFade(0, 0.25f);
  engine::Time::setTimeScale(0);
}

void AdsManager::OpenGameSound() {
  engine::Time::setTimeScale(1);
  SetVolumeFade(1, 1);
}

void AdsManager::SetVolumeFade(float endValue, float duration) {
  engine::logInfo("[AdsManager] SetVolumeFade");
  // A fade still running jumps to its end first, so a restore never starts from a half-faded volume
  // that the running fade would then overwrite.
  engine::tweens().complete(kVolumeFadeId);
  // Real time: the fade goes on while the time scale stands at 0.
  engine::tweenNumber(engine::AudioListener::volume(), endValue, duration,
                      [](float volume) { engine::AudioListener::setVolume(volume); })
      .setId(kVolumeFadeId)
      .setUnscaledTime();
}

}  // namespace gunsim
