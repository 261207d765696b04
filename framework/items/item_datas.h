// ItemDatas<T>: a settings asset holding an ordered list of items of one type T (an ItemData), with a
// current item, the favourite, lookups by id and name, random or ordered picks by lock and ownership
// state, a change event shared by every list of the same T, and a plain export and restore of the items'
// saved state (the owner keeps the exported records).
//
// Items live in a deque, so adding items keeps the others where they are; the remembered current item is
// one of them or none (it is checked against the list on every use, and a write of an item that is not in
// the list is refused). Random picks use the running application's random source. Main thread only,
// apart from subscribing to and unsubscribing from OnChanged.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "framework/extensions/utf8_text.h"
#include "framework/items/changed_event.h"
#include "framework/items/item_data.h"
#include "framework/items/remembered_item.h"
#include "framework/records/record_fields.h"
#include "framework/singleton/type_name.h"

namespace gunsim {

// The class name of T without its namespace ("Stage"), as the list's log line names the item.
template <class T>
const std::string& ItemTypeName() {
  static const std::string name = [] {
    const std::string& qualified = QualifiedTypeName<T>();
    const size_t colon = qualified.rfind("::");
    return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
  }();
  return name;
}

template <class T>
class ItemDatas {
  static_assert(std::is_base_of_v<ItemData, T>, "an item list holds item records");

 public:
  using DataChangedDelegate = typename ChangedEvent<T*>::Callback;

  // The items in order; filled from the asset.
  std::deque<T> list;

  virtual ~ItemDatas() = default;

  // The change event of every list of T: raised with the new current item.
  static ChangedEvent<T*>& OnChanged() {
    static ChangedEvent<T*> event;
    static const bool resetRegistered = engine::registerStaticReset([] { event.clear(); });
    (void)resetRegistered;
    return event;
  }

  // The current item: the remembered one while it has a name, else the first selected and owned item,
  // else the first owned one, else the first item; it is then marked owned and selected. None only for
  // an empty list. Nothing else is unselected, logged or announced.
  T* current() {
    T* item = remembered();
    const auto nameless = [&] { return !item || item->name.empty(); };
    if (nameless()) item = First([](const T& i) { return i.isSelected && i.isOwner; });
    if (nameless()) item = First([](const T& i) { return i.isOwner; });
    if (nameless()) item = list.empty() ? nullptr : &list.front();
    _current.set(item);
    if (item) item->isOwner = item->isSelected = true;
    return item;
  }
  // Makes value the selected current item (its ownership is left as it is), logs it and raises OnChanged;
  // the item held before is unselected. The same item again changes nothing; none unselects the old one
  // only. An item that is not one of this list's is refused with a warning.
  void current(T* value) {
    T* held = remembered();
    if (value && value == held) return;
    if (value && !Contains(value)) {
      engine::logWarning(ItemTypeName<T>() + " current: the item \"" + value->id + "\" is not in the list");
      return;
    }
    if (held) held->isSelected = false;
    _current.set(value);
    if (!value) return;
    value->isSelected = true;
    engine::logInfo(ItemTypeName<T>() + " Current OnChanged " + value->id);
    SetChanged(value);
  }
  // The item with the highest count, the earliest among equals; none for an empty list.
  T* favorite() {
    T* best = nullptr;
    for (T& item : list)
      if (!best || item.count > best->count) best = &item;
    return best;
  }
  // Raises OnChanged with data when it has subscribers.
  void SetChanged(T* data) {
    if (OnChanged().hasSubscribers()) OnChanged().raise(data);
  }

  // The first item with this id (or name); else the current item. Both read current first.
  T* GetById(const std::string& id) {
    T* fallback = current();
    T* found = First([&](const T& i) { return i.id == id; });
    return found ? found : fallback;
  }
  T* GetByname(const std::string& name) {
    T* fallback = current();
    T* found = First([&](const T& i) { return i.name == name; });
    return found ? found : fallback;
  }
  // A random item in the given lock state whose id differs from itemData's (when given); else current.
  T* GetDiffirentBy(const ItemData* itemData, bool isUnlocked) {
    T* fallback = current();
    T* picked = Pick(
        true, [&](const T& i) { return i.isUnlocked == isUnlocked && (!itemData || i.id != itemData->id); });
    return picked ? picked : fallback;
  }
  // Every item whose id differs from itemData's (every item without one), in a random order.
  std::vector<T*> GetAllDiffirentBy(const ItemData* itemData) {
    std::vector<T*> items = All([&](const T& i) { return !itemData || i.id != itemData->id; });
    for (size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[size_t(engine::random().range(0, int(i)))]);
    return items;
  }
  // The lock and ownership queries: the first match (or a random one); none without a match. They read
  // no current item and change nothing. Soft as the unlock kind matches every kind.
  T* GetNotUnlocked(bool random) {
    return Pick(random, [](const T& i) { return !i.isUnlocked; });
  }
  T* GetNotUnlockedBy(CurrencyType unlockType, bool random) {
    return Pick(random, [&](const T& i) { return !i.isUnlocked && UnlockMatches(i, unlockType); });
  }
  T* GetUnlockedBy(CurrencyType unlockType, bool random) {
    return Pick(random, [&](const T& i) { return i.isUnlocked && UnlockMatches(i, unlockType); });
  }
  T* GetOwnerBy(CurrencyType unlockType, bool random) {
    return Pick(random, [&](const T& i) { return i.isOwner && UnlockMatches(i, unlockType); });
  }

  // The save records of the items worth saving (unlocked, paid for or owned), in list order: plain
  // ItemData records with the id and the six state fields; no trial time.
  std::vector<ItemData> saveList() const {
    std::vector<ItemData> records;
    for (const T& item : list) {
      if (!item.isUnlocked && item.isOwnerPay <= 0 && !item.isOwner) continue;
      ItemData record;
      record.id = item.id;
      CopyItemState(item, record);
      records.push_back(std::move(record));
    }
    return records;
  }
  // Copies each record's state into the first item with its id (records without one are skipped;
  // items without a record keep their state), then reads current and marks it selected. The item
  // remembered as current before is unselected and forgotten first, so the saved selection decides and
  // no two items end up selected. Without a list nothing happens.
  void UpdateFromSaveData(const std::vector<ItemData>* records) {
    if (!records) return;
    if (T* held = remembered()) held->isSelected = false;
    _current.set(nullptr);
    for (const ItemData& record : *records) {
      T* item = First([&](const T& i) { return i.id == record.id; });
      if (item) CopyItemState(record, *item);
    }
    if (T* item = current()) item->isSelected = true;
  }

  // Every item's id becomes its name lower-cased, blanks and then hyphens made "_", white space trimmed.
  virtual void UpdateIdByName() {
    for (T& item : list) {
      std::string id = ToLowerInvariant(item.name);
      std::replace(id.begin(), id.end(), ' ', '_');
      std::replace(id.begin(), id.end(), '-', '_');
      const auto blank = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
      while (!id.empty() && blank(id.back())) id.pop_back();
      size_t start = 0;
      while (start < id.size() && blank(id[start])) ++start;
      item.id = id.substr(start);
    }
  }
  // Every item's index becomes its position, from 0.
  virtual void UpdateIndex() {
    for (size_t i = 0; i < list.size(); ++i) list[i].index = int32_t(i);
  }
  // Clears every item's play state (count 0, locked, not owned, not selected, not paid); the owner kind,
  // the trial time and the remembered current item stay.
  virtual void ResetData() {
    for (T& item : list) {
      item.count = 0;
      item.isUnlocked = item.isOwner = item.isSelected = false;
      item.isOwnerPay = 0;
    }
  }

  // The asset's form: {"list": [...]}.
  friend constexpr auto GunsimRecordFields(const ItemDatas*) {
    return std::tuple{RecordField<ItemDatas, std::deque<T>>{"list", &ItemDatas::list}};
  }
  friend void to_json(nlohmann::json& json, const ItemDatas& data) { json = WriteFields(data); }
  friend void from_json(const nlohmann::json& json, ItemDatas& data) {
    ItemDatas read;
    ReadFields(json, read);
    data = std::move(read);
  }

 protected:
  // The remembered current item while it is still one of the list's items.
  T* remembered() const {
    T* item = _current.get();
    return item && Contains(item) ? item : nullptr;
  }
  bool Contains(const T* item) const {
    return std::any_of(list.begin(), list.end(), [&](const T& i) { return &i == item; });
  }
  template <class Test>
  T* First(Test&& test) {
    for (T& item : list)
      if (test(item)) return &item;
    return nullptr;
  }
  template <class Test>
  std::vector<T*> All(Test&& test) {
    std::vector<T*> items;
    for (T& item : list)
      if (test(item)) items.push_back(&item);
    return items;
  }
  // The first match, or with random a match picked with equal chance; none without one.
  template <class Test>
  T* Pick(bool random, Test&& test) {
    if (!random) return First(test);
    std::vector<T*> matches = All(test);
    return matches.empty() ? nullptr : matches[size_t(engine::random().range(0, int(matches.size())))];
  }
  static bool UnlockMatches(const T& item, CurrencyType unlockType) {
    return unlockType == CurrencyType::Soft || item.unlock == unlockType;
  }

  RememberedItem<T> _current;
};

}  // namespace gunsim
