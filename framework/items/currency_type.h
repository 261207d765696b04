// CurrencyType: how an item is unlocked or paid for.
#pragma once

namespace gunsim {

enum class CurrencyType { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 };

}  // namespace gunsim
