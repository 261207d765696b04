// The unit-id walk shared by every ad slot.
#include "ads/manager/unit_id_walk.h"

namespace gunsim {

// Picks the unit id for one load and steps a counter owned by the caller, so the walk's state
// lives in the slot. An id of blanks alone trims to an empty string.
std::string TrimUnitId(const std::string& unitId) {
  constexpr const char* kBlanks = " \t\r\n\v\f";
  const size_t first = unitId.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  const size_t last = unitId.find_last_not_of(kBlanks);
  return unitId.substr(first, last - first + 1);
}

std::optional<UnitIdChoice> ChooseUnitId(int& counter, bool reset, const std::vector<std::string>& ids) {
  if (reset) counter = 0;
  if (counter < 0 || static_cast<size_t>(counter) >= ids.size()) return std::nullopt;
  return UnitIdChoice{TrimUnitId(ids[static_cast<size_t>(counter)]), static_cast<int>(ids.size())};
}

std::optional<UnitIdChoice> ChooseUnitId(int& counter, bool reset, const std::vector<std::string>& ids,
                                         const std::string& debugId, bool isDebug) {
  if (!isDebug) return ChooseUnitId(counter, reset, ids);
  if (reset) counter = 0;
  return UnitIdChoice{debugId, kDebugUnitIdTries};
}

// With 3 tries the counter goes 0, 1, 2; the next failure returns false and leaves it at 2, so
// starting over needs a reset.
bool WalkOn(int& counter, int tries) {
  if (counter >= tries - 1) return false;
  ++counter;
  return true;
}

}  // namespace gunsim
