// The guarded properties of GameConfigBase: floors and fallbacks.
#include "framework/config/game_config_base.h"

namespace gunsim {
namespace {

// The stored value when it is not below the floor; otherwise the fallback, stored.
template <class T>
T AtLeast(T& field, T floor, T fallback) {
  if (field < floor) field = fallback;
  return field;
}

// The stored value when it is above 0; otherwise the fallback, stored.
template <class T>
T AboveZero(T& field, T fallback) {
  if (!(field > 0)) field = fallback;
  return field;
}

}  // namespace

int GameConfigBase::adShowFromLevel() { return AtLeast(_adShowFromLevel, 0, 0); }

int GameConfigBase::rewardLevel() { return AboveZero(_rewardLevel, 10); }
void GameConfigBase::setRewardLevel(int value) {
  if (value > 0) _rewardLevel = value;
}

int GameConfigBase::rewardByAd() { return AboveZero(_rewardByAd, 100); }
void GameConfigBase::setRewardByAd(int value) {
  if (value > 0) _rewardByAd = value;
}

float GameConfigBase::rewardLevelScale() { return AboveZero(_rewardLevelScale, 0.05f); }
void GameConfigBase::setRewardLevelScale(float value) {
  if (value > 0) _rewardLevelScale = value;
}

int GameConfigBase::reviceCountDown() { return AtLeast(_reviceCountDown, 0, 5); }
int GameConfigBase::reviceCountMax() { return AtLeast(_reviceCountMax, 0, 0); }
int GameConfigBase::reviceNoThankCountDown() { return AtLeast(_reviceNoThankCountDown, 0, 2); }

}  // namespace gunsim
