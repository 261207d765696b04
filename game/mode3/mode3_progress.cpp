// Bounded mode-3 progress.
#include "game/mode3/mode3_progress.h"

#include <algorithm>

namespace gunsim {
namespace {

// Reads and raises the chosen gun's count of passed levels, with both the gun index and the count
// checked against their lists.
int32_t* ProgressEntry(DataPlayer& record) {
  const int32_t gun = record.currentGunMode_3;
  if (gun < 0 || size_t(gun) >= record.levelMode3.size()) return nullptr;
  return &record.levelMode3[size_t(gun)];
}

}  // namespace

int Mode3Progress(const DataPlayer& record, int levelCount) {
  const int32_t gun = record.currentGunMode_3;
  if (gun < 0 || size_t(gun) >= record.levelMode3.size()) return 0;
  return std::clamp<int>(record.levelMode3[size_t(gun)], 0, std::max(levelCount, 0));
}

bool RaiseMode3Progress(DataPlayer& record, int playedLevel, int levelCount) {
  int32_t* entry = ProgressEntry(record);
  if (!entry) return false;
  const int raised =
      std::clamp(std::max(Mode3Progress(record, levelCount), playedLevel + 1), 0, std::max(levelCount, 0));
  // Compared with the raw entry, not the bounded one: a stored 12 in a table of 10 levels becomes
  // 10 and counts as a change.
  if (raised == *entry) return false;
  *entry = raised;
  return true;
}

}  // namespace gunsim
