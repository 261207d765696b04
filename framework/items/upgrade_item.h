// UpgradeItemSave, the saved state of an upgrade, and UpgradeItem, an upgrade with a price and a value
// per level.
#pragma once

#include <cstdint>
#include <string>

#include "framework/items/currency_type.h"
#include "framework/records/record_fields.h"

namespace gunsim {

class UpgradeItemSave {
 public:
  std::string name;
  std::string id;
  int32_t _currentLevel = 0;

  int32_t currentLevel() const { return _currentLevel; }
  void currentLevel(int32_t value) {
    if (value != _currentLevel) _currentLevel = value;
  }

  bool operator==(const UpgradeItemSave&) const = default;
};
GUNSIM_RECORD(UpgradeItemSave, name, id, _currentLevel)

class UpgradeItem : public UpgradeItemSave {
 public:
  int32_t maxLevel = 10;
  CurrencyType updateType = CurrencyType::Soft;  // read by nothing here
  int32_t priceBase = 1000;
  int32_t priceStep = 100;
  float priceScale = 1.0f;
  int32_t _price = 0;                              // the price last computed by price()
  int32_t pay = 1;                                 // run-time state read by nothing here
  CurrencyType currencyType = CurrencyType::Soft;  // run-time state read by nothing here
  float valueBase = 250.0f;
  float valueMax = 270.0f;
  int32_t rewardPointBase = 50;

  // floor(priceScale × currentLevel × priceStep + priceBase), also kept in _price.
  int32_t price();
  float valueStep() const { return (valueMax - valueBase) / float(maxLevel); }
  float currentValue() const { return valueBase + valueStep() * float(currentLevel()); }
  float nextValue() const { return valueBase + valueStep() * float(currentLevel() + 1); }
  float maxValue() const { return valueBase + valueStep() * float(maxLevel); }
  float changedValue() const { return nextValue() - currentValue(); }
  bool isMax() const { return currentLevel() >= maxLevel; }
  // The reward points of the upgrade's current level: rewardPointBase for each level reached, counting
  // level 0 as the first (50, 100, 150, ... with the defaults).
  int32_t rewardPoint() const { return rewardPointBase * (currentLevel() + 1); }

  bool operator==(const UpgradeItem&) const = default;
};
GUNSIM_DERIVED_RECORD_FIELDS(UpgradeItem, UpgradeItemSave, maxLevel, updateType, priceBase, priceStep,
                             priceScale, _price, pay, currencyType, valueBase, valueMax, rewardPointBase)
GUNSIM_RECORD_JSON(UpgradeItem)

}  // namespace gunsim
