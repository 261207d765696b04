// The upgrade's price.
#include "framework/items/upgrade_item.h"

#include <cmath>

namespace gunsim {

int32_t UpgradeItem::price() {
  const int32_t growth = currentLevel() * priceStep;
  // With the defaults, level 3 gives 3 × 100 × 1 + 1000 = 1300.
  _price = int32_t(std::floor(float(growth) * priceScale + float(priceBase)));
  return _price;
}

}  // namespace gunsim
