// The catalogue holder: one instance kept across scene loads, and InitData's fit of the player record
// to the catalogues at every start-up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/save_library.h"
#include "framework/storage/storage_handler.h"
#include "game/data/data_game_manager.h"
#include "game/data/helper_manager.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

// Runs InitData as a routine, one end of frame at a time, and compares the live record of
// HelperManager with the one stored under Zem_Data. InitData works in two steps: the first end of
// frame makes the record and fills its lists, the second clears isFirstOpen and saves. The number
// of frames stepped therefore decides which half a test sees, and the catalogues must be in the
// manager before the first. Restarting the app plays a later start of the game with its storage
// kept. Host is a plain owner for a routine that must outlive the manager.
class Host : public engine::Component {};

GunShootingData ShootingCatalogue(std::vector<int> adsCounts) {
  GunShootingData data;
  for (size_t i = 0; i < adsCounts.size(); ++i) {
    GunShootingMode gun;
    gun._gunID = int(i);
    gun.adsCount = adsCounts[i];
    gun.typeUnlock = adsCounts[i] > 0 ? TypeUnlock::Ads : TypeUnlock::Normal;
    data.listGun.push_back(gun);
  }
  return data;
}

GunMode3Data Mode3Catalogue(std::vector<int> adsCounts) {
  GunMode3Data data;
  for (size_t i = 0; i < adsCounts.size(); ++i) {
    GunMode3Model gun;
    gun._gunID = int(i);
    gun.adsCount = adsCounts[i];
    data.listGun.push_back(gun);
  }
  return data;
}

template <class Guns>
std::vector<int32_t> AdCounts(const Guns& guns) {
  std::vector<int32_t> counts;
  for (const auto& gun : guns) counts.push_back(gun.adsCount);
  return counts;
}

class DataGameManagerTest : public testing_support::AppFixture {
 protected:
  // The manager as the first scene holds it, with the shipped catalogues.
  DataGameManager* MakeManager() {
    auto* manager = engine::createObject("DataGameManager")->addComponent<DataGameManager>();
    // EXPECT and not ASSERT, as a fatal check cannot be used in a function that returns a value.
    EXPECT_TRUE(manager->LoadCatalogues());
    return manager;
  }
  // Reads the store anew each time, so it shows what has been saved and not changes made to the
  // live record only.
  DataPlayer Stored() { return StorageHandler().LoadData<DataPlayer>("Zem_Data"); }
};

TEST_F(DataGameManagerTest, FirstRunFillsTheAdListsInCatalogueOrderThenClearsTheFirstOpenFlag) {
  DataGameManager* manager = MakeManager();
  const auto mode1 = AdCounts(manager->gunDataMode_1.listGun);
  const auto mode2 = AdCounts(manager->gunDataMode_2.listGun);
  const auto mode3 = AdCounts(manager->gunDataMode_3.listGun);

  engine::RoutineHandle init = manager->startRoutine(manager->InitData());
  EXPECT_FALSE(
      engine::app().service<engine::SaveLibrary>().keyExists("Zem_Data"));  // nothing before a frame ends

  Step();  // first end of frame: the record is made (and saved) and the lists are filled
  DataPlayer& record = HelperManager::DataPlayer();
  EXPECT_EQ(record.listNumberAdsModeShooting, mode1);
  EXPECT_EQ(record.listNumberAdsModeFps, mode2);
  EXPECT_EQ(record.listNumberAdsModeFpsTarget, mode3);
  EXPECT_TRUE(record.isFirstOpen);
  EXPECT_TRUE(Stored().isFirstOpen);
  EXPECT_TRUE(Stored().listNumberAdsModeShooting.empty());  // the fill is saved with the flag, not before
  EXPECT_TRUE(init.isRunning());

  Step();  // second end of frame: flag cleared and the record saved
  EXPECT_FALSE(init.isRunning());
  EXPECT_FALSE(record.isFirstOpen);
  EXPECT_EQ(Stored(), record);
  EXPECT_EQ(record.levelMode3, std::vector<int32_t>(8, 0));
}

TEST_F(DataGameManagerTest, ASecondRunKeepsTheStoredRecordAndSavesItAgain) {
  {
    // Both locals end with this block, so no pointer or reference from the first run can be used
    // after restartApp.
    DataGameManager* manager = MakeManager();
    manager->startRoutine(manager->InitData());
    Step(2);
    DataPlayer& record = HelperManager::DataPlayer();
    // The list already has its full length, so this 0 must survive the second start; filling it
    // from the catalogue again would lock the gun once more.
    record.listNumberAdsModeShooting[3] = 0;  // a gun unlocked by ads
    record.currentGunMode_3 = 2;
    record.levelMode3[2] = 3;
    record.isFlash = false;
    HelperManager::Save();
  }
  const DataPlayer before = Stored();

  restartApp();
  DataGameManager* manager = MakeManager();
  manager->startRoutine(manager->InitData());
  Step(2);
  EXPECT_EQ(HelperManager::DataPlayer(), before);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Stored().listNumberAdsModeShooting[3], 0);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 0);
}

TEST_F(DataGameManagerTest, ShortListsAreExtendedAndIndicesBroughtInsideTheCatalogues) {
  DataPlayer damaged;
  damaged.isFirstOpen = false;
  damaged.currentGunMode_2 = 99;
  damaged.currentGunMode_3 = -4;
  damaged.levelMode3 = {2, -1, 5};
  damaged.listNumberAdsModeShooting = {0, 0};            // the catalogue has grown since
  damaged.listNumberAdsModeFps = {-3};                   // damaged
  damaged.listNumberAdsModeFpsTarget = {1, 1, 1, 1, 1};  // longer than its catalogue: kept
  StorageHandler().SaveData("Zem_Data", damaged);

  restartApp();
  auto* manager = engine::createObject("DataGameManager")->addComponent<DataGameManager>();
  // The stored {0, 0} keeps its two entries and takes 2 and 3 from this catalogue; {-3} becomes 0
  // and gains the 2 of the next one. Two guns allow the indices 0 and 1, so 99 becomes 1 and -4
  // becomes 0. In levelMode3, {2, -1, 5} has its negative value set to 0 and is filled with zeros
  // to eight entries.
  manager->gunDataMode_1 = ShootingCatalogue({0, 1, 2, 3});
  manager->gunDataMode_2 = ShootingCatalogue({0, 2});
  manager->gunDataMode_3 = Mode3Catalogue({0, 3});
  manager->startRoutine(manager->InitData());
  Step(2);

  const DataPlayer record = Stored();
  EXPECT_EQ(record.listNumberAdsModeShooting, (std::vector<int32_t>{0, 0, 2, 3}));
  EXPECT_EQ(record.listNumberAdsModeFps, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(record.listNumberAdsModeFpsTarget, (std::vector<int32_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(record.levelMode3, (std::vector<int32_t>{2, 0, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record.currentGunMode_2, 1);
  EXPECT_EQ(record.currentGunMode_3, 0);
  EXPECT_EQ(HelperManager::DataPlayer(), record);
  EXPECT_TRUE(log().contains("[DataGameManager] currentGunMode_2 99 is outside its catalogue; 1 is used"));
}

TEST_F(DataGameManagerTest, EmptyCataloguesLeaveEveryIndexAtZero) {
  DataPlayer record;
  record.currentGunMode_2 = 3;
  record.currentGunMode_3 = 1;
  // No scene object or frame is needed, as the fit is called directly on a manager without guns.
  // With no valid index left, 0 is used and not -1. The result tells whether the record was
  // changed, so a second call on the same record must return false.
  DataGameManager manager;
  EXPECT_TRUE(manager.FitRecordToCatalogues(record));
  EXPECT_EQ(record.currentGunMode_2, 0);
  EXPECT_EQ(record.currentGunMode_3, 0);
  EXPECT_FALSE(manager.FitRecordToCatalogues(record));
}

TEST_F(DataGameManagerTest, OneInstanceIsKeptAcrossSceneLoadsAndLaterCopiesRemoveThemselves) {
  // The loaded scene builds a manager of its own, so the load below tests both that the first one
  // survives and that the new copy is removed.
  app().scenes().registerScene("GameShooting", [](engine::Application&) {
    engine::createObject("DataGameManager")->addComponent<DataGameManager>();
  });
  DataGameManager* first = MakeManager();
  EXPECT_EQ(DataGameManager::instance.get(), first);

  auto* second = engine::createObject("Copy")->addComponent<DataGameManager>();
  EXPECT_EQ(DataGameManager::instance.get(), first);
  // The copy is removed with the next frame, so whether it still lives is asked of a Ref and not
  // of the raw pointer, which would then dangle.
  engine::Ref<DataGameManager> secondRef(second);
  Step();
  EXPECT_FALSE(secondRef.alive());

  engine::Ref<DataGameManager> firstRef(first);
  engine::loadScene("GameShooting");
  Step(2);
  ASSERT_TRUE(firstRef.alive());
  EXPECT_EQ(DataGameManager::instance.get(), first);
  EXPECT_EQ(engine::findObjectsOfType<DataGameManager>().size(), 1u);
  EXPECT_FALSE(first->gunDataMode_1.listGun.empty());

  engine::destroy(&first->object());
  Step();
  EXPECT_FALSE(DataGameManager::instance.alive());
}

TEST_F(DataGameManagerTest, AManagerDestroyedDuringInitDataEndsItWithoutSaving) {
  DataGameManager* manager = MakeManager();
  auto* host = engine::createObject("GameFlow")->addComponent<Host>();
  // Started on another object, the routine is not ended by the manager's destruction and has to
  // notice for itself that the manager is gone.
  engine::RoutineHandle init = host->startRoutine(manager->InitData());
  engine::destroy(&manager->object());  // gone at the end of the first frame, after its first step
  Step();
  EXPECT_FALSE(HelperManager::DataPlayer().listNumberAdsModeShooting.empty());
  Step(2);
  EXPECT_FALSE(init.isRunning());
  // The flag is cleared in the second step, so finding it still set, live and stored, shows that
  // this step did not do its work.
  EXPECT_TRUE(HelperManager::DataPlayer().isFirstOpen);
  EXPECT_TRUE(Stored().isFirstOpen);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

TEST_F(DataGameManagerTest, TheInstanceIsForgottenAtShutdown) {
  MakeManager();
  ASSERT_TRUE(DataGameManager::instance.alive());
  // The instance is static and outlives the app, so unless shutdown clears it, it would carry over
  // from one app to the next.
  restartApp();
  EXPECT_FALSE(DataGameManager::instance.alive());
  EXPECT_EQ(DataGameManager::instance, nullptr);
}

}  // namespace
}  // namespace gunsim
