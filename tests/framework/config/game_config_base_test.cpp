// The configuration record's floors and fallbacks.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/config/game_config_base.h"

namespace {

// A derived record, as a deserializer or a game would fill the guarded fields directly.
struct Filled : gunsim::GameConfigBase {
  using GameConfigBase::_adShowFromLevel;
  using GameConfigBase::_reviceCountDown;
  using GameConfigBase::_reviceCountMax;
  using GameConfigBase::_reviceNoThankCountDown;
  using GameConfigBase::_rewardByAd;
  using GameConfigBase::_rewardLevel;
  using GameConfigBase::_rewardLevelScale;
};

// Checks what a GameConfigBase holds when new, what its setters ignore and how its getters repair
// bad values. Setters drop anything not above zero and keep the old value. Getters replace an
// invalid stored value with a fallback and write it back, so reading can change the record. Filled
// opens the protected fields, so that tests can store values the setters would refuse.
TEST(GameConfigBase, ANewRecordHoldsItsDefaults) {
  gunsim::GameConfigBase config;
  EXPECT_EQ(config.bundleVersion, 999999999);
  EXPECT_EQ(config.forceVersion, "0.0.0");
  EXPECT_EQ(config.FTUE_Character(), "masarati");
  EXPECT_EQ(config.rewardLevel(), 50);
  EXPECT_EQ(config.rewardByAd(), 500);
  EXPECT_FLOAT_EQ(config.rewardLevelScale(), 0.05f);
  EXPECT_EQ(config.reviceCountMax(), 3);
  EXPECT_FLOAT_EQ(config.timeToWaitOpenAd(), 8.6f);
  EXPECT_EQ(config.reviceType(), gunsim::CurrencyType::Level);
}

TEST(GameConfigBase, RewardSettersTakeOnlyValuesAboveZero) {
  gunsim::GameConfigBase config;
  // Zero is the border case and is refused just like a negative number.
  for (int ignored : {0, -5}) {
    config.setRewardByAd(ignored);
    config.setRewardLevel(ignored);
    config.setRewardLevelScale(float(ignored));
  }
  EXPECT_EQ(config.rewardByAd(), 500);
  EXPECT_EQ(config.rewardLevel(), 50);
  EXPECT_FLOAT_EQ(config.rewardLevelScale(), 0.05f);
  config.setRewardByAd(20);
  EXPECT_EQ(config.rewardByAd(), 20);
  EXPECT_EQ(config.rewardLevel(), 50);
}

TEST(GameConfigBase, InvalidStoredValuesReadAsTheirFallbackWhichIsStored) {
  struct Case {
    const char* what;
    int Filled::*field;
    // A pointer to a non-const method, since the getter may write the fallback into the record.
    int (gunsim::GameConfigBase::*read)();
    int stored, reads;
  };
  // The limits differ: the two rewards must be above 0, while the level and the counters accept 0
  // and fall back only below it. A fallback is not the default either: rewardLevel starts at 50
  // but a stored 0 reads as 10.
  for (Case c : {
           Case{"rewardLevel 0", &Filled::_rewardLevel, &gunsim::GameConfigBase::rewardLevel, 0, 10},
           Case{"rewardLevel -1", &Filled::_rewardLevel, &gunsim::GameConfigBase::rewardLevel, -1, 10},
           Case{"rewardByAd 0", &Filled::_rewardByAd, &gunsim::GameConfigBase::rewardByAd, 0, 100},
           Case{"adShowFromLevel -3", &Filled::_adShowFromLevel, &gunsim::GameConfigBase::adShowFromLevel, -3,
                0},
           Case{"adShowFromLevel 0 is valid", &Filled::_adShowFromLevel,
                &gunsim::GameConfigBase::adShowFromLevel, 0, 0},
           Case{"reviceCountDown 0 is valid", &Filled::_reviceCountDown,
                &gunsim::GameConfigBase::reviceCountDown, 0, 0},
           Case{"reviceCountDown -1", &Filled::_reviceCountDown, &gunsim::GameConfigBase::reviceCountDown, -1,
                5},
           Case{"reviceCountMax -1", &Filled::_reviceCountMax, &gunsim::GameConfigBase::reviceCountMax, -1,
                0},
           Case{"reviceNoThankCountDown -2", &Filled::_reviceNoThankCountDown,
                &gunsim::GameConfigBase::reviceNoThankCountDown, -2, 2},
       }) {
    SCOPED_TRACE(c.what);
    // A new record for each case, so no stored fallback carries over.
    Filled config;
    config.*c.field = c.stored;
    EXPECT_EQ((config.*c.read)(), c.reads);
    EXPECT_EQ(config.*c.field, c.reads) << "the fallback is stored";
  }
  Filled scale;
  // Every ordered comparison with NaN is false, so a check for "0 or less" would let it through;
  // only a check for "above 0" catches it.
  scale._rewardLevelScale = std::nanf("");
  EXPECT_FLOAT_EQ(scale.rewardLevelScale(), 0.05f) << "not a number is not above 0";
}

}  // namespace
