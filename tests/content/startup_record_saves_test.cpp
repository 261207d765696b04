// The player record is written when the app goes to the background and when it quits, so a game the
// system ends while it is away keeps what the player last saw.
#include <gtest/gtest.h>

#include "framework/storage/storage_handler.h"
#include "game/data/helper_manager.h"
#include "shell/constants/sc_static.h"
#include "tests/content/startup_fixture.h"

namespace {

using gunsim::HelperManager;

class RecordSaves : public startup_testing::StartUpFixture {
 protected:
  static gunsim::DataPlayer Stored() {
    return gunsim::StorageHandler().LoadData<gunsim::DataPlayer>(gunsim::ScStatic::PLAYERDATA);
  }
};

TEST_F(RecordSaves, GoingToTheBackgroundSavesTheRecordOnTheMainThread) {
  Advance(1);  // the start-up's first save is done
  HelperManager::DataPlayer().isFlash = false;
  EXPECT_TRUE(Stored().isFlash);
  ads().simulateForeground();
  Step(2);
  EXPECT_TRUE(Stored().isFlash) << "coming back saves nothing";
  ads().simulateBackground();
  Step(2);
  EXPECT_FALSE(Stored().isFlash);
}

TEST_F(RecordSaves, QuittingSavesTheRecord) {
  Advance(1);
  HelperManager::DataPlayer().isHaptic = false;
  Relaunch();
  EXPECT_FALSE(HelperManager::DataPlayer().isHaptic);
}

}  // namespace
