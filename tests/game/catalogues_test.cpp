// The game's gun catalogues and level table as shipped, and how catalogue assets are read and checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "framework/extensions/utf8_text.h"
#include "game/data/data_game_manager.h"
#include "game/data/game_data_mode3.h"
#include "game/data/game_data_mode3_table.h"
#include "game/data/gun_mode3_data.h"
#include "game/data/gun_shooting_data.h"
#include "game/data/shooting_mode.h"
#include "game/data/type_gun_3d.h"
#include "tests/support/app_fixture.h"
#include "tests/support/json_shape.h"

namespace gunsim {
namespace {

// Reads the shipped catalogue and level assets, and small made-up ones, through the records' own
// loaders. An absent asset or one of the wrong shape gives an empty result, while a well-formed
// one with unusable values is loaded, repaired and reported by warnings. The tests on shipped data
// therefore check the log as well as the values: a silent log shows that the stored numbers are
// used as they stand. The other tests cover the ids and names set by ForceData, upper-casing, and
// the enumerations.
class CataloguesTest : public testing_support::AppFixture {};

// Checks what every catalogue needs: ids by position, names as ForceData gives them, unique names, and a
// mix of free guns and guns behind one to three ads.
template <class Data>
void ExpectSoundCatalogue(const Data& data, size_t minGuns, size_t maxGuns) {
  // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on with
  // the next catalogue.
  ASSERT_GE(data.listGun.size(), minGuns);
  ASSERT_LE(data.listGun.size(), maxGuns);
  // Works on a copy, because ForceData overwrites ids and names. Comparing the whole records then
  // shows whether the shipped data already had them.
  Data renumbered = data;
  renumbered.ForceData();
  EXPECT_EQ(renumbered, data) << "ids or names differ from what ForceData gives";
  std::set<std::string> names;
  int free = 0, behindAds = 0;
  for (const auto& gun : data.listGun) {
    EXPECT_TRUE(names.insert(gun._gunName).second) << gun._gunName;
    EXPECT_FALSE(gun._bulletAudioClip.empty()) << gun._gunName;
    // A gun of type None falls into the else branch and fails there, so every gun must be either
    // free with a count of 0 or behind 1 to 3 ads.
    if (gun.typeUnlock == TypeUnlock::Normal) {
      EXPECT_EQ(gun.adsCount, 0) << gun._gunName;
      ++free;
    } else {
      EXPECT_EQ(gun.typeUnlock, TypeUnlock::Ads) << gun._gunName;
      EXPECT_GE(gun.adsCount, 1) << gun._gunName;
      EXPECT_LE(gun.adsCount, 3) << gun._gunName;
      ++behindAds;
    }
  }
  EXPECT_GE(free, 2);
  EXPECT_GE(behindAds, 3);
}

TEST_F(CataloguesTest, ShippedGunCataloguesAreComplete) {
  auto mode1 = GunShootingData::Load(DataGameManager::kGunDataMode1Asset);
  auto mode2 = GunShootingData::Load(DataGameManager::kGunDataMode2Asset);
  auto mode3 = GunMode3Data::Load(DataGameManager::kGunDataMode3Asset);
  ASSERT_TRUE(mode1 && mode2 && mode3);
  ExpectSoundCatalogue(*mode1, 8, 100);
  ExpectSoundCatalogue(*mode2, 6, 100);
  // At least 8 guns and at most one for each levelMode3 entry, of which there are eight, leaves
  // exactly eight as the allowed size.
  ExpectSoundCatalogue(*mode3, 8, DataPlayer::kLevelMode3Entries);  // levelMode3 holds eight guns
  for (const auto* data : {&*mode1, &*mode2}) {
    for (const auto& gun : data->listGun) {
      EXPECT_GE(gun._limitBulet, 1) << gun._gunName;
      EXPECT_LE(gun._limitBulet, 100) << gun._gunName;
      EXPECT_FALSE(gun._gunPrefab.empty()) << gun._gunName;
      EXPECT_GT(gun._supportTimeDlay, 0) << gun._gunName;  // a mode-2 shot must lock the gun for a while
    }
  }
  for (const auto& gun : mode3->listGun) EXPECT_FALSE(gun._gunSpriteIngame.empty()) << gun._gunName;
  // The loaders warn about values they repair, so a repaired catalogue could pass the checks above
  // but would fail here.
  EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);
}

TEST_F(CataloguesTest, ShippedLevelTableGrowsInDistanceAndTarget) {
  auto* table = engine::createObject("Data")->addComponent<GameDataMode3>();
  ASSERT_TRUE(table->LoadLevels());
  ASSERT_GE(table->LevelCount(), 8);
  ASSERT_EQ(table->distanceLevel.size(), table->pointTargetLevel.size());
  for (int i = 1; i < table->LevelCount(); ++i) {
    EXPECT_GT(table->distanceLevel[i], table->distanceLevel[i - 1]) << i;
    EXPECT_GT(table->pointTargetLevel[i], table->pointTargetLevel[i - 1]) << i;
  }
  // Both lists rise strictly, so checking the ends is enough: a first target above 0 and a last
  // one of at most 100 bound all the targets between them.
  EXPECT_GT(table->pointTargetLevel.front(), 0);
  EXPECT_LE(table->pointTargetLevel.back(), 100);  // ten shots of at most 10 points
}

// The stored assets stay readable as they are: every key they hold is a field of its record, and the
// record written back holds the same values.
TEST_F(CataloguesTest, ShippedAssetsSayNothingTheirRecordsDropAndWriteBackTheSame) {
  // The record parameter is generic, so one lambda takes the different optional types the loaders
  // return. It compares the raw JSON with the record written back: a key the record does not know
  // would be absent from the second.
  const auto check = [&](const char* asset, auto record) {
    SCOPED_TRACE(asset);
    const auto stored = app().assets().loadJson(asset);
    ASSERT_TRUE(stored && record);
    testing_support::ExpectSaysAllOf(*stored, nlohmann::json(*record));
  };
  check(DataGameManager::kGunDataMode1Asset, GunShootingData::Load(DataGameManager::kGunDataMode1Asset));
  check(DataGameManager::kGunDataMode2Asset, GunShootingData::Load(DataGameManager::kGunDataMode2Asset));
  check(DataGameManager::kGunDataMode3Asset, GunMode3Data::Load(DataGameManager::kGunDataMode3Asset));
  check(GameDataMode3::kAssetName,
        app().assets().loadSettings<GameDataMode3Table>(GameDataMode3::kAssetName));
  EXPECT_EQ(log().lines().size(), 0u);  // nothing repaired
}

TEST_F(CataloguesTest, MissingFieldsTakeTheRecordDefaults) {
  app().assets().registerJson("test/one", {{"listGun", {{{"_gunID", 0}, {"_gunName", "A"}}}}});
  app().assets().registerJson("test/three", {{"listGun", {{{"_gunID", 0}}}}});
  auto one = GunShootingData::Load("test/one");
  auto three = GunMode3Data::Load("test/three");
  ASSERT_TRUE(one && three);
  GunShootingMode expected;
  expected._gunName = "A";
  EXPECT_EQ(one->listGun.at(0), expected);
  EXPECT_EQ(one->listGun[0]._limitBulet, 30);
  EXPECT_EQ(one->listGun[0]._scaleGun, engine::Vec3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(one->listGun[0].typeUnlock, TypeUnlock::Normal);
  EXPECT_FLOAT_EQ(three->listGun.at(0).timeNoAction, 1.91f);
  EXPECT_EQ(three->listGun[0].typeUnlock, TypeUnlock::Normal);
}

TEST_F(CataloguesTest, ValuesTheGameCannotUseAreRepairedWithAWarning) {
  // Gun 0 holds four unusable values and gives four warnings: id 5 becomes its position 0,
  // adsCount -2 becomes 0, _limitBulet 0 becomes 1 and _supportTimeDlay -1 becomes 0. Gun 1 is
  // sound and adds none. The warnings are counted before test/bad3 is loaded, so the repairs in
  // the mode 3 record do not enter the count.
  app().assets().registerJson(
      "test/bad", {{"listGun",
                    {{{"_gunID", 5}, {"adsCount", -2}, {"_limitBulet", 0}, {"_supportTimeDlay", -1}},
                     {{"_gunID", 1}, {"adsCount", 2}, {"typeUnlock", "Ads"}}}}});
  app().assets().registerJson("test/bad3", {{"listGun", {{{"_gunID", 3}, {"adsCount", -1}}}}});
  auto data = GunShootingData::Load("test/bad");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->listGun[0]._gunID, 0);
  EXPECT_EQ(data->listGun[0].adsCount, 0);
  EXPECT_EQ(data->listGun[0]._limitBulet, 1);
  EXPECT_EQ(data->listGun[0]._supportTimeDlay, 0);
  EXPECT_EQ(data->listGun[1]._gunID, 1);
  EXPECT_EQ(data->listGun[1].adsCount, 2);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 4);
  EXPECT_TRUE(log().contains("[GunShootingData] gun 0: _gunID 5 is not its position; 0 is used"));

  auto data3 = GunMode3Data::Load("test/bad3");
  ASSERT_TRUE(data3);
  EXPECT_EQ(data3->listGun[0]._gunID, 0);
  EXPECT_EQ(data3->listGun[0].adsCount, 0);
}

TEST_F(CataloguesTest, AssetsOfTheWrongShapeAreRefused) {
  // These shapes are wrong for fields that both record types share, so each is tried on both
  // loaders; the two lists that follow are tried on one loader each. The shift by 40 needs the
  // int64_t cast, as shifting a 32-bit int that far is undefined.
  const nlohmann::json common[] = {
      {{"listGun", {{{"typeUnlock", "Free"}}}}},          // no such unlock type
      {{"listGun", {{{"typeUnlock", 1}}}}},               // numbers are not member names
      {{"listGun", {{{"adsCount", "2"}}}}},               // text for a number
      {{"listGun", {{{"_gunID", 2.5}}}}},                 // a fraction for a whole number
      {{"listGun", {{{"adsCount", int64_t(1) << 40}}}}},  // out of range
      {{"listGun", {{{"_gunName", 7}}}}},                 // a number for a text
      {{"listGun", "none"}},
      nlohmann::json::array(),
  };
  const nlohmann::json modes12[] = {
      {{"listGun", {{{"_limitBulet", "30"}}}}},
      {{"listGun", {{{"_posGun", {1, 2}}}}}},  // a vector needs three numbers
      {{"listGun", {{{"_supportTimeDlay", true}}}}},
  };
  const nlohmann::json mode3[] = {
      {{"listGun", {{{"pointVector", {1, "2", 3}}}}}},
      {{"listGun", {{{"timeNoAction", "slow"}}}}},
  };
  int index = 0;
  // Numbers the assets across all three loops, test/shape0 to test/shape12, so no shape is
  // registered over an earlier one.
  const auto name = [&] { return "test/shape" + std::to_string(index++); };
  for (const auto& shape : common) {
    const std::string asset = name();
    app().assets().registerJson(asset, shape);
    EXPECT_FALSE(GunShootingData::Load(asset)) << shape.dump();
    EXPECT_FALSE(GunMode3Data::Load(asset)) << shape.dump();
  }
  for (const auto& shape : modes12) {
    const std::string asset = name();
    app().assets().registerJson(asset, shape);
    EXPECT_FALSE(GunShootingData::Load(asset)) << shape.dump();
  }
  for (const auto& shape : mode3) {
    const std::string asset = name();
    app().assets().registerJson(asset, shape);
    EXPECT_FALSE(GunMode3Data::Load(asset)) << shape.dump();
  }
  EXPECT_FALSE(GunShootingData::Load("test/absent"));
  EXPECT_FALSE(GunMode3Data::Load("test/absent"));
}

TEST_F(CataloguesTest, ForceDataNumbersByPositionAndNamesAfterTheUpperCasedSprite) {
  GunShootingData data;
  data.listGun.resize(3);
  data.listGun[1]._gunID = 7;
  data.listGun[1]._gunSprite = "Ädler-m4";
  data.listGun[2]._gunSprite = "viper";
  data.ForceData();
  EXPECT_EQ(data.listGun[0]._gunID, 0);
  EXPECT_EQ(data.listGun[1]._gunID, 1);
  EXPECT_EQ(data.listGun[1]._gunName, "ÄDLER-M4");
  EXPECT_EQ(data.listGun[2]._gunID, 2);
  EXPECT_EQ(data.listGun[2]._gunName, "VIPER");

  GunMode3Data three;
  three.listGun.resize(2);
  three.listGun[1]._gunSpriteCollection = "falcon ñ";
  three.ForceData();
  EXPECT_EQ(three.listGun[1]._gunID, 1);
  EXPECT_EQ(three.listGun[1]._gunName, "FALCON Ñ");

  GunShootingData empty;
  empty.ForceData();
  EXPECT_TRUE(empty.listGun.empty());
}

TEST(UpperCaseTest, WorksByCodePointAndKeepsBrokenBytes) {
  EXPECT_EQ(ToUpperInvariant("abc xyz 09"), "ABC XYZ 09");
  // Letters such as đ and ạ take more than one byte in UTF-8, so upper-casing byte by byte would
  // miss or break them.
  EXPECT_EQ(ToUpperInvariant("súng đạn"), "SÚNG ĐẠN");
  EXPECT_EQ(ToUpperInvariant("ι"), "Ι");
  // 0xff never occurs in UTF-8, and 0xc3 announces a second byte that does not follow; both must
  // pass through unchanged while the letters around them are raised. The literals are split
  // because a hex escape takes in every hex digit after it, so a b written straight after the ff
  // would be read as part of the number.
  EXPECT_EQ(ToUpperInvariant(std::string("a\xff"
                                         "b\xc3")),
            std::string("A\xff"
                        "B\xc3"));
}

TEST_F(CataloguesTest, LevelTablesOfUnequalListsUseTheLevelsBothDescribe) {
  // Three distances but only two targets: the third level has no target, so 30 is dropped and two
  // levels remain, with one warning.
  app().assets().registerJson("test/levels",
                              {{"distanceLevel", {10, 20, 30}}, {"pointTargetLevel", {40, 50}}});
  auto* table = engine::createObject("Data")->addComponent<GameDataMode3>();
  ASSERT_TRUE(table->LoadLevels("test/levels"));
  EXPECT_EQ(table->LevelCount(), 2);
  EXPECT_EQ(table->distanceLevel.size(), 2u);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Warning), 1);
  EXPECT_EQ(table->ClampProgress(-1), 0);
  EXPECT_EQ(table->ClampProgress(1), 1);
  // The upper limit is the level count itself, not the last index: 9 becomes 2 although the lists
  // end at index 1. A clamped progress can therefore lie one past the last level and must be
  // checked before it is used as an index.
  EXPECT_EQ(table->ClampProgress(9), 2);
  EXPECT_FALSE(table->LoadLevels("test/absent"));
  EXPECT_EQ(table->LevelCount(), 2);  // left as it was
}

TEST(EnumerationsTest, ValuesAndNames) {
  EXPECT_EQ(int(TypeUnlock::None), 0);
  EXPECT_EQ(int(TypeUnlock::Normal), 1);
  EXPECT_EQ(int(TypeUnlock::Ads), 2);
  EXPECT_EQ(int(ShootingMode::Singer), 1);
  EXPECT_EQ(int(ShootingMode::Shake), 4);
  EXPECT_EQ(int(TypeGun3D::Scope), 2);
  EXPECT_EQ(nlohmann::json(ShootingMode::Burst), "Burst");
  EXPECT_EQ(nlohmann::json("Scope").get<TypeGun3D>(), TypeGun3D::Scope);
}

}  // namespace
}  // namespace gunsim
