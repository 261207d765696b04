// The walk of one ad slot through its unit ids: which id a request loads, and whether a failed load
// moves on to the next one. Every slot (provider formats, native panels, extra MRECs) follows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gunsim {

// The id a load uses, and how many loads its walk may make in all.
struct UnitIdChoice {
  std::string unitId;
  int tries = 0;
};

// In debug mode debug ids are tried this many times.
inline constexpr int kDebugUnitIdTries = 3;

// White space around an id removed (ids pasted into settings often carry a stray blank).
std::string TrimUnitId(const std::string& unitId);

// The id at `counter` (set to 0 first when `reset`) of `ids`, trimmed, with the list's length as the
// tries; none once the counter is at or past the end of the list.
std::optional<UnitIdChoice> ChooseUnitId(int& counter, bool reset, const std::vector<std::string>& ids);
// A provider slot: in debug mode the network's test id with kDebugUnitIdTries tries, else the list.
std::optional<UnitIdChoice> ChooseUnitId(int& counter, bool reset, const std::vector<std::string>& ids,
                                         const std::string& debugId, bool isDebug);

// After a failed load: moves the counter to the next try and returns true, or returns false when the
// walk has used all its tries (the slot gives up).
bool WalkOn(int& counter, int tries);

}  // namespace gunsim
