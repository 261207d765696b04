// The item record (defaults, the trial time in the stored preferences on the injected clock) and the
// small levelling and upgrade records.
#include "framework/items/item_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/stored_preferences.h"
#include "framework/items/level_data.h"
#include "framework/items/upgrade_item.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

class ItemDataTest : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override {
    clock_ = std::make_shared<engine::ManualWallClock>(engine::UtcTime(std::chrono::hours(24 * 20000)),
                                                       std::chrono::hours(7));
    config.wallClock = clock_;
  }
  engine::StoredPreferences& prefs() { return app().service<engine::StoredPreferences>(); }
  std::shared_ptr<engine::ManualWallClock> clock_;
};

TEST_F(ItemDataTest, ANewItemHasTheDefaults) {
  const ItemData item;
  EXPECT_TRUE(item.isPublish);
  EXPECT_EQ(item.unlock, CurrencyType::Level);
  EXPECT_EQ(item.unlockPrice, 1);
  EXPECT_EQ(item.currencyType, CurrencyType::Soft);
  EXPECT_EQ(item.price, 1);
  EXPECT_EQ(item.isOwnerBy, CurrencyType::Soft);
  EXPECT_EQ(item.count, -1);
  EXPECT_EQ(item.index, 0);
  EXPECT_EQ(item.isOwnerPay, 0);
  EXPECT_EQ(item._timeTrial, 0);
  EXPECT_FALSE(item.isUnlocked || item.isOwner || item.isSelected);
  EXPECT_TRUE(item.name.empty() && item.id.empty() && item.idThumb.empty() && item.description.empty());
  // The stored form leaves the trial cache out.
  EXPECT_FALSE(nlohmann::json(item).contains("_timeTrial"));
  EXPECT_EQ(nlohmann::json(item)["isOwnerBy"], "Soft");
}

TEST_F(ItemDataTest, ATrialEndsStrictlyAfterNowOnTheLocalClock) {
  ItemData item;
  item.id = "gun_1";
  EXPECT_EQ(item.timeTrial().Ticks(), 0);  // never set: 0001-01-01 00:00
  EXPECT_FALSE(item.isTrial());

  const DateTime now = DateTime::Now();
  item.timeTrial(now.AddHours(1));
  EXPECT_TRUE(item.isTrial());
  EXPECT_EQ(prefs().getString("gun_1"), std::to_string(now.AddHours(1).Ticks()));
  clock_->advance(std::chrono::hours(1));
  EXPECT_FALSE(item.isTrial());  // the end is now: over
  clock_->advance(-std::chrono::microseconds(1));
  EXPECT_TRUE(item.isTrial());
  // Local time counts: a larger offset puts "now" later.
  clock_->setOffset(std::chrono::hours(8));
  EXPECT_FALSE(item.isTrial());
}

TEST_F(ItemDataTest, RecordsWithOneIdShareOneStoredTrialTimeAcrossRestarts) {
  ItemData reader;
  reader.id = "gun_1";
  EXPECT_EQ(reader.timeTrial().Ticks(), 0);  // a 0 is not kept: the next read asks again
  ItemData writer;
  writer.id = "gun_1";
  writer.timeTrial(DateTime(638'000'000'000'000'000));
  EXPECT_EQ(reader.timeTrial().Ticks(), 638'000'000'000'000'000);

  restartApp();
  ItemData later;
  later.id = "gun_1";
  EXPECT_EQ(later.timeTrial().Ticks(), 638'000'000'000'000'000);
}

TEST_F(ItemDataTest, UnusableStoredTextsAndEmptyIdsStoreAndGiveNoTrial) {
  for (const char* text : {"soon", "12abc", "-5", "99999999999999999999", "3155378976000000000", ""}) {
    SCOPED_TRACE(text);
    prefs().setString("gun_2", text);
    ItemData item;
    item.id = "gun_2";
    log().clear();
    EXPECT_EQ(item.timeTrial().Ticks(), 0);
    EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 1);
  }
  // An item without an id keeps its trial in memory only: nameless items would share one key.
  ItemData nameless;
  nameless.timeTrial(DateTime::Now().AddDays(1));
  EXPECT_TRUE(nameless.isTrial());
  EXPECT_FALSE(prefs().hasKey(""));
  // Writing what is stored already writes nothing (no "0" entry for an item without a trial).
  ItemData none;
  none.id = "gun_3";
  none.timeTrial(DateTime());
  EXPECT_FALSE(prefs().hasKey("gun_3"));
}

TEST(LevelDataTest, LevelsRiseOneAtATimeAndStopReadingAtTheMaximum) {
  LevelData data;
  EXPECT_EQ(data.processComplete(), 1000.f);
  data.process(2500);
  data.LevelUp();
  EXPECT_EQ(data.process(), 1500.f);
  EXPECT_EQ(data.level(), 2);
  data.LevelUp();
  EXPECT_EQ(data.process(), 500.f);
  EXPECT_EQ(data.level(), 3);
  data.LevelUp();
  EXPECT_EQ(data.process(), 500.f);
  EXPECT_EQ(data.level(), 3);

  LevelData top;
  top._level = 10;
  top.process(1000);
  EXPECT_TRUE(top.isLevelUp());
  top.LevelUp();
  EXPECT_EQ(top.level(), 10);
  EXPECT_EQ(top._level, 11);
  EXPECT_FALSE(top.isLevelMax());

  // The threshold grows with the level: floor(level × step × scale) + base.
  LevelData growing;
  growing.processStep = 15;
  growing.processScale = 1.5f;
  growing.level(3);
  EXPECT_EQ(growing.processComplete(), 1067.f);
  // A threshold of 0 with no progress is no rise (0 / 0 is no ratio of at least 1).
  LevelData zero;
  zero.processBase = 0;
  zero.LevelUp();
  EXPECT_EQ(zero.level(), 1);
}

TEST(UpgradeItemTest, PricesAndValuesPerLevel) {
  UpgradeItem upgrade;
  EXPECT_EQ(upgrade.price(), 1000);
  upgrade.currentLevel(5);
  EXPECT_EQ(upgrade.price(), 1500);
  EXPECT_EQ(upgrade._price, 1500);
  EXPECT_FLOAT_EQ(upgrade.currentValue(), 260);
  EXPECT_FLOAT_EQ(upgrade.changedValue(), 2);
  EXPECT_FALSE(upgrade.isMax());
  upgrade.currentLevel(0);
  EXPECT_FLOAT_EQ(upgrade.currentValue(), 250);
  EXPECT_EQ(upgrade.rewardPoint(), 50);
  upgrade.currentLevel(10);
  EXPECT_FLOAT_EQ(upgrade.currentValue(), 270);
  EXPECT_FLOAT_EQ(upgrade.maxValue(), 270);
  EXPECT_TRUE(upgrade.isMax());
  // The saved form carries the base record's fields first, in one object.
  const nlohmann::json json = upgrade;
  EXPECT_EQ(json["_currentLevel"], 10);
  EXPECT_EQ(json.get<UpgradeItem>(), upgrade);
}

}  // namespace
}  // namespace gunsim
