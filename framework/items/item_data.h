// ItemData: the framework's record of one item a player can unlock, buy or claim, own, select, count and
// try for a limited time. Item lists (ItemDatas<T>) hold such records; the stage catalogue's stages and
// levels derive from it.
//
// The trial end is kept in the stored preferences under the item's id, as the decimal digits of a tick
// count (100 ns since 0001-01-01, local time); `_timeTrial` caches it. An item with an empty id stores
// no trial time: every nameless item would share the key "".
#pragma once

#include <cstdint>
#include <string>

#include "framework/helpers/date_time.h"
#include "framework/items/currency_type.h"
#include "framework/records/record_fields.h"

namespace gunsim {

class ItemData {
 public:
  std::string name;         // display name; ids are made from it
  std::string id;           // lookups, matching of saved records, and the key of the trial time
  std::string idThumb;      // id of the thumbnail image
  int32_t index = 0;        // number given by the list's index update
  std::string description;  //
  bool isPublish = true;    // read by nothing in the framework
  CurrencyType unlock = CurrencyType::Level;  // how it unlocks; the list's queries by unlock kind compare it
  int32_t unlockPrice = 1;
  bool isUnlocked = false;
  CurrencyType currencyType = CurrencyType::Soft;  // how it is bought or claimed
  int32_t price = 1;
  CurrencyType isOwnerBy = CurrencyType::Soft;  // how it was bought or claimed
  int32_t isOwnerPay = 0;                       // above 0: the item is in its list's save export
  bool isOwner = false;
  bool isSelected = false;
  int32_t count = -1;      // a list's favourite is the item with the highest count
  int64_t _timeTrial = 0;  // cached trial end in ticks; 0 means not loaded yet (not stored with the asset)

  // The trial end. While the cache is 0 each read goes back to the stored preferences, so items with the
  // same id see one another's writes; a stored text that is no tick count reads as 0, with a warning.
  DateTime timeTrial();
  // Sets the trial end and stores it at once (nothing is stored for an empty id, nor when the stored
  // value already reads as this one).
  void timeTrial(DateTime end);
  // True while the trial end lies strictly after the current local time.
  bool isTrial();

  bool operator==(const ItemData&) const = default;
};
// The play state that item lists export and restore: count, selection, unlock, ownership and payment.
inline void CopyItemState(const ItemData& from, ItemData& to) {
  to.count = from.count;
  to.isSelected = from.isSelected;
  to.isUnlocked = from.isUnlocked;
  to.isOwnerBy = from.isOwnerBy;
  to.isOwnerPay = from.isOwnerPay;
  to.isOwner = from.isOwner;
}

// The stored form: every field but the trial-time cache.
GUNSIM_RECORD(ItemData, name, id, idThumb, index, description, isPublish, unlock, unlockPrice, isUnlocked,
              currencyType, price, isOwnerBy, isOwnerPay, isOwner, isSelected, count)

}  // namespace gunsim
