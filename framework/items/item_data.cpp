// The item record's trial time in the stored preferences.
#include "framework/items/item_data.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/stored_preferences.h"

namespace gunsim {
namespace {

// The trial end stored under id as ticks: 0 when absent; 0 with a warning when it is no tick count.
int64_t StoredTicks(const std::string& id) {
  const std::string text = engine::app().service<engine::StoredPreferences>().getString(id, "0");
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks > DateTime::kMaxTicks) {
    engine::logWarning("ItemData: the trial end stored under \"" + id + "\" is no tick count (\"" + text +
                       "\"); the item has no trial");
    return 0;
  }
  return ticks;
}

}  // namespace

DateTime ItemData::timeTrial() {
  if (_timeTrial == 0 && !id.empty()) _timeTrial = StoredTicks(id);
  return DateTime(_timeTrial);
}

void ItemData::timeTrial(DateTime end) {
  _timeTrial = end.Ticks();
  if (id.empty()) return;
  auto& preferences = engine::app().service<engine::StoredPreferences>();
  const std::string digits = std::to_string(_timeTrial);
  // Writing what is stored already (an absent entry reads as "0") would cost a transaction on disk and
  // change nothing; a catalogue restore writes one trial time per level.
  if (preferences.getString(id, "0") == digits) return;
  preferences.setString(id, digits);
  preferences.save();
}

bool ItemData::isTrial() { return timeTrial().Ticks() > DateTime::Now().Ticks(); }

}  // namespace gunsim
