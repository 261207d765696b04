// The target range's progress in the player record: read and raised within the record's list and the
// level table, whatever the stored values.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/data_player.h"
#include "game/mode3/mode3_progress.h"

namespace {

using gunsim::DataPlayer;

DataPlayer RecordAt(int gun, int progress) {
  DataPlayer record;
  record.currentGunMode_3 = gun;
  if (gun >= 0 && size_t(gun) < record.levelMode3.size()) record.levelMode3[size_t(gun)] = progress;
  return record;
}

struct Raise {
  int progress, played;
  int expected;
  bool changed;
};

TEST(Mode3Progress, APassRaisesTheProgressToTheLevelAfterItNeverPastTheTable) {
  const std::vector<Raise> raises = {
      {0, 0, 1, true},                       // the first level passed
      {2, 2, 3, true},                       // the current level passed
      {3, 0, 3, false},                      // an older level replayed: nothing
      {3, 3, 4, true},    {9, 9, 10, true},  // the last level
      {10, 9, 10, false},                    // the last level again
      {15, 4, 10, true},                     // a stored value beyond the table is brought back to it
      {-2, 0, 1, true},
  };
  for (const Raise& r : raises) {
    DataPlayer record = RecordAt(3, r.progress);
    EXPECT_EQ(gunsim::RaiseMode3Progress(record, r.played, 10), r.changed) << r.progress << " " << r.played;
    EXPECT_EQ(record.levelMode3[3], r.expected) << r.progress << " " << r.played;
    EXPECT_EQ(gunsim::Mode3Progress(record, 10), r.expected);
  }
}

TEST(Mode3Progress, ARecordWithoutAnEntryForTheChosenGunReadsZeroAndIsNeverWritten) {
  for (int gun : {-1, 8, 40}) {
    DataPlayer record = RecordAt(gun, 0);
    const DataPlayer before = record;
    EXPECT_EQ(gunsim::Mode3Progress(record, 10), 0);
    EXPECT_FALSE(gunsim::RaiseMode3Progress(record, 3, 10));
    EXPECT_EQ(record, before);
  }
  DataPlayer empty;
  empty.levelMode3.clear();
  EXPECT_EQ(gunsim::Mode3Progress(empty, 10), 0);
  DataPlayer noTable = RecordAt(0, 4);
  EXPECT_EQ(gunsim::Mode3Progress(noTable, 0), 0);
}

}  // namespace
