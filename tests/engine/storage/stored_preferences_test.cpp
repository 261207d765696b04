// Stored preferences: defaults, round trips, restarts, keys of another type, deletes.
#include "engine/storage/stored_preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/storage/save_library.h"
#include "tests/support/app_fixture.h"

namespace {

using testing_support::AppFixture;

// Sets typed preferences and reads them back, in the same run or after restartApp(), which shows
// what reached the file. A value is kept with its type: a get of another type, like a get of an
// absent key, returns the caller's default and does not raise. The tests therefore pass defaults
// that differ from the stored value wherever a lost value could look like a right one. The
// accessor asks the running application for the service each time, so it stays usable after a
// restart.
class StoredPreferencesTest : public AppFixture {
 protected:
  engine::StoredPreferences& prefs() { return app().service<engine::StoredPreferences>(); }
};

TEST_F(StoredPreferencesTest, AbsentKeysGiveTheDefault) {
  EXPECT_EQ(prefs().getInt("missing"), 0);
  EXPECT_EQ(prefs().getFloat("missing"), 0.f);
  EXPECT_EQ(prefs().getString("missing"), "");
  EXPECT_EQ(prefs().getInt("missing", 7), 7);
  EXPECT_EQ(prefs().getFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(prefs().getString("missing", "0"), "0");
  // The gets with defaults above must not have stored anything.
  EXPECT_FALSE(prefs().hasKey("missing"));
}

TEST_F(StoredPreferencesTest, ValuesSurviveARestartOfTheApplication) {
  prefs().setInt("DebugModeIsOn", 1);
  prefs().setFloat("volume", 0.25f);
  // Digits kept as text: the number is far beyond the range of an int.
  prefs().setString("gun_01", "638412345678901234");
  prefs().setInt("replaced", 1);
  prefs().setInt("replaced", 2);
  prefs().setInt("deleted", 3);
  prefs().deleteKey("deleted");
  prefs().save();
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "preferences.sqlite"));

  restartApp();
  EXPECT_EQ(prefs().getInt("DebugModeIsOn"), 1);
  EXPECT_EQ(prefs().getFloat("volume"), 0.25f);
  EXPECT_EQ(prefs().getString("gun_01"), "638412345678901234");
  EXPECT_EQ(prefs().getInt("replaced"), 2);
  EXPECT_FALSE(prefs().hasKey("deleted"));
  EXPECT_EQ(prefs().getInt("deleted", -1), -1);

  prefs().deleteAll();
  restartApp();
  EXPECT_FALSE(prefs().hasKey("DebugModeIsOn"));
  EXPECT_FALSE(prefs().hasKey("volume"));
  EXPECT_FALSE(prefs().hasKey("gun_01"));
}

TEST_F(StoredPreferencesTest, AKeyOfAnotherTypeGivesTheDefault) {
  prefs().setInt("DebugModeIsOn", 1);
  EXPECT_TRUE(prefs().hasKey("DebugModeIsOn"));
  // No conversion takes place: the int 1 is not read as "1", nor as 1.0 below.
  EXPECT_EQ(prefs().getString("DebugModeIsOn", "0"), "0");
  EXPECT_EQ(prefs().getFloat("DebugModeIsOn", -1.f), -1.f);

  // A set of another type replaces the value and its type.
  prefs().setString("DebugModeIsOn", "1");
  EXPECT_EQ(prefs().getInt("DebugModeIsOn", -1), -1);
  EXPECT_EQ(prefs().getString("DebugModeIsOn"), "1");

  prefs().setFloat("DebugModeIsOn", 1.f);
  EXPECT_EQ(prefs().getInt("DebugModeIsOn", -1), -1);
  EXPECT_EQ(prefs().getString("DebugModeIsOn", "none"), "none");
  EXPECT_EQ(prefs().getFloat("DebugModeIsOn"), 1.f);
}

TEST_F(StoredPreferencesTest, ExtremeValuesRoundTripExactly) {
  for (int value : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}) {
    prefs().setInt("int", value);
    // 12345 is none of the values tried, so falling back to the default would fail the check.
    EXPECT_EQ(prefs().getInt("int", 12345), value);
  }
  for (float value : {std::numeric_limits<float>::denorm_min(), -0.f, 0.1f, std::numeric_limits<float>::max(),
                      -std::numeric_limits<float>::infinity()}) {
    prefs().setFloat("float", value);
    float got = prefs().getFloat("float", 12345.f);
    EXPECT_EQ(got, value);
    // -0 and 0 compare equal, so only the sign bit shows that the minus sign was kept.
    EXPECT_EQ(std::signbit(got), std::signbit(value));
  }
  prefs().setFloat("float", std::numeric_limits<float>::quiet_NaN());
  // NaN is not equal even to itself, hence isnan. The default here is 0, so the NaN must come from
  // the store.
  EXPECT_TRUE(std::isnan(prefs().getFloat("float")));

  // The explicit length 31 takes in the NUL at index 24 and the 6 bytes after it; without it the
  // string would end at 24 characters.
  const std::string text = std::string("line\nquote' \"double\" nul\0end \xc3\xa9", 31);
  prefs().setString("text", text);
  EXPECT_EQ(prefs().getString("text"), text);
  prefs().setString("text", "");
  // An empty string is a stored value, not an absent key, so the default is not used.
  EXPECT_TRUE(prefs().hasKey("text"));
  EXPECT_EQ(prefs().getString("text", "default"), "");
}

TEST_F(StoredPreferencesTest, KeysAreDataNeverSql) {
  const std::vector<std::string> keys = {
      "",  "'; DROP TABLE preferences; --", "key' OR '1'='1",
      "a", std::string("a\0b", 3),          "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87"};
  // All keys are set before one is read, so keys that ran together would show. If "a\0b" were cut
  // at its NUL, it would overwrite the 4 under "a" with 5. Values start at 1 because 0 is what an
  // absent key gives.
  for (size_t i = 0; i < keys.size(); ++i) prefs().setInt(keys[i], int(i) + 1);
  restartApp();
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(prefs().getInt(keys[i]), int(i) + 1) << "key " << i;
  // Pasted into a WHERE clause, this key would match every row; that "a" is still there shows it
  // was compared as text.
  prefs().deleteKey("key' OR '1'='1");
  EXPECT_FALSE(prefs().hasKey("key' OR '1'='1"));
  EXPECT_TRUE(prefs().hasKey("a"));
}

TEST_F(StoredPreferencesTest, DeleteAllLeavesTheSaveLibraryAlone) {
  auto& saves = app().service<engine::SaveLibrary>();
  saves.save("Zem_Data", 42);
  prefs().setInt("DebugModeIsOn", 1);
  prefs().deleteAll();
  EXPECT_FALSE(prefs().hasKey("DebugModeIsOn"));
  EXPECT_EQ(saves.load<int>("Zem_Data"), 42);

  // Set again because the deleteAll above removed it; now the other direction is checked.
  prefs().setInt("DebugModeIsOn", 1);
  saves.deleteAll();
  EXPECT_FALSE(saves.keyExists("Zem_Data"));
  EXPECT_EQ(prefs().getInt("DebugModeIsOn"), 1);
}

}  // namespace
