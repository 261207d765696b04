// The save library: typed round trips, restarts, failures of missing keys and other types, raw access.
#include "engine/storage/save_library.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "tests/support/app_fixture.h"

namespace storage_test {

// A player-like record: ints, bools and int lists.
struct Record {
  int coins = 0;
  bool sound = true;
  std::vector<int> guns;
  std::string name;
  bool operator==(const Record&) const = default;
};
// Must stand in the namespace of Record, where the JSON library looks up the conversions by
// argument type. The generated from_json demands each listed field, so a field added to Record but
// left out here would silently not be saved.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, coins, sound, guns, name)

struct Plain {
  int value = 0;
};
// Plain is stored as a bare number: Plain{9} becomes the JSON text 9, the same as for an int. Only
// the type tag tells the two apart.
inline void to_json(nlohmann::json& json, const Plain& plain) { json = plain.value; }
inline void from_json(const nlohmann::json& json, Plain& plain) { plain.value = json.get<int>(); }

}  // namespace storage_test

// Has to come before the first use of the tag for Record. Without it the tag would be the
// qualified type name, as for Plain, and the raw entries tagged "Record" below would fail on their
// tag before their text mattered.
template <>
struct engine::SaveTypeName<storage_test::Record> {
  static std::string name() { return "Record"; }
};

namespace {

using storage_test::Plain;
using storage_test::Record;
using testing_support::AppFixture;

class SaveLibraryTest : public AppFixture {
 protected:
  // Looks the service up on each call, so calls after restartApp() reach the library of the
  // application then running.
  engine::SaveLibrary& saves() { return app().service<engine::SaveLibrary>(); }
};

TEST_F(SaveLibraryTest, ARecordComesBackFieldForFieldAfterARestart) {
  // Each field differs from its default, so one that came back unset would show.
  const Record record{1250, false, {3, 0, 7, -1, 2}, "Zem \xc3\xa9"};
  saves().save("Zem_Data", record);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "save.sqlite"));
  restartApp();
  ASSERT_TRUE(saves().keyExists("Zem_Data"));
  EXPECT_EQ(saves().load<Record>("Zem_Data"), record);

  // A save replaces what the key held, also with a value of another type.
  saves().save("Zem_Data", Record{});
  EXPECT_EQ(saves().load<Record>("Zem_Data"), Record{});
  saves().save("Zem_Data", std::string("text"));
  EXPECT_EQ(saves().load<std::string>("Zem_Data"), "text");
  EXPECT_THROW(saves().load<Record>("Zem_Data"), std::runtime_error);
}

TEST_F(SaveLibraryTest, LoadRaisesForMissingKeysOtherTypesAndUnreadableValues) {
  saves().save("int", 5);
  saves().save("ints", std::vector<int>{1, 2});
  // saveRaw takes the text as it is, without parsing it; this one breaks off inside a field name.
  saves().saveRaw("broken", "Record", "{\"coins\": 12, \"sou");
  saves().saveRaw("short", "Record", "{\"coins\": 12}");
  saves().saveRaw("wrong field", "Record",
                  "{\"coins\": \"many\", \"sound\": true, \"guns\": [], \"name\": \"\"}");

  // The loads are wrapped in lambdas so that each runs inside EXPECT_THROW. Reading 5 as int64 or
  // [1,2] as floats would work as plain JSON; these raise because the stored tag, such as int32,
  // differs from the one asked for.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"missing key", [&] { saves().load<int>("absent"); }},
      {"int as text", [&] { saves().load<std::string>("int"); }},
      {"int as int64", [&] { saves().load<int64_t>("int"); }},
      {"int list as float list", [&] { saves().load<std::vector<float>>("ints"); }},
      {"int list as record", [&] { saves().load<Record>("ints"); }},
      {"cut-off JSON", [&] { saves().load<Record>("broken"); }},
      {"field missing", [&] { saves().load<Record>("short"); }},
      {"field of another type", [&] { saves().load<Record>("wrong field"); }},
  };
  for (const auto& [name, load] : cases) {
    // Exceptions of the JSON library do not derive from std::runtime_error, so the last three
    // cases pass only when parse and field errors are turned into one.
    EXPECT_THROW(load(), std::runtime_error) << name;
  }
  try {
    saves().load<int>("absent");
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "SaveLibrary: key \"absent\" not found");
  }
  // A failed load changes nothing.
  EXPECT_EQ(saves().load<int>("int"), 5);
  EXPECT_EQ(saves().loadRaw("broken"), "{\"coins\": 12, \"sou");
}

TEST_F(SaveLibraryTest, AnUnreadableValueCanBeKeptAsideRaw) {
  saves().saveRaw("Zem_Data", "Record", "not json at all");
  ASSERT_THROW(saves().load<Record>("Zem_Data"), std::runtime_error);

  std::optional<std::string> raw = saves().loadRaw("Zem_Data");
  ASSERT_TRUE(raw.has_value());
  // The copy is made before the next save, which replaces the unreadable text under the original
  // key.
  saves().saveRaw("Zem_Data.unreadable", "Record", *raw);
  saves().save("Zem_Data", Record{});
  restartApp();
  EXPECT_EQ(saves().loadRaw("Zem_Data.unreadable"), "not json at all");
  EXPECT_EQ(saves().load<Record>("Zem_Data"), Record{});
  EXPECT_EQ(saves().loadRaw("absent"), std::nullopt);

  // Raw text under the right tag loads like a saved value.
  saves().saveRaw("count", "int32", "42");
  // The tag must be "int32", the name that int maps to, or the load would raise.
  EXPECT_EQ(saves().load<int>("count"), 42);
}

TEST_F(SaveLibraryTest, KeysExistUntilDeleted) {
  EXPECT_FALSE(saves().keyExists("Zem_Data"));
  saves().deleteKey("Zem_Data");  // missing: nothing happens
  EXPECT_FALSE(saves().keyExists("Zem_Data"));

  saves().save("Zem_Data", 1);
  // A key with SQL in it must act as plain data: it survives the deletion of the other key and
  // still gives 2.
  saves().save("'; DROP TABLE entries; --", 2);
  EXPECT_TRUE(saves().keyExists("Zem_Data"));
  saves().deleteKey("Zem_Data");
  EXPECT_FALSE(saves().keyExists("Zem_Data"));
  EXPECT_EQ(saves().load<int>("'; DROP TABLE entries; --"), 2);

  saves().save("Zem_Data", 1);
  saves().deleteAll();
  restartApp();
  EXPECT_FALSE(saves().keyExists("Zem_Data"));
  EXPECT_FALSE(saves().keyExists("'; DROP TABLE entries; --"));
}

TEST_F(SaveLibraryTest, AValueWithoutAJsonFormRaisesAndKeepsTheOldValue) {
  saves().save("name", std::string("old"));
  // The byte 0xff never occurs in UTF-8, so the string has no JSON form. The error has to come
  // before the stored entry is touched, or "old" would be lost.
  EXPECT_THROW(saves().save("name", std::string("bad \xff utf-8")), std::runtime_error);
  EXPECT_EQ(saves().load<std::string>("name"), "old");
}

TEST_F(SaveLibraryTest, DefaultTagsNameTheTypeAndSpecialisationsWin) {
  EXPECT_EQ(engine::SaveTypeName<bool>::name(), "bool");
  EXPECT_EQ(engine::SaveTypeName<int>::name(), "int32");
  EXPECT_EQ(engine::SaveTypeName<int64_t>::name(), "int64");
  EXPECT_EQ(engine::SaveTypeName<uint8_t>::name(), "uint8");
  EXPECT_EQ(engine::SaveTypeName<float>::name(), "float");
  EXPECT_EQ(engine::SaveTypeName<double>::name(), "double");
  EXPECT_EQ(engine::SaveTypeName<std::string>::name(), "string");
  // List tags are built from the tag of the element, at each level of nesting.
  EXPECT_EQ(engine::SaveTypeName<std::vector<std::vector<int>>>::name(), "list<list<int32>>");
  // Without a specialisation the tag is the qualified type name, so renaming the type or its
  // namespace would make values saved earlier fail to load.
  EXPECT_EQ(engine::SaveTypeName<Plain>::name(), "storage_test::Plain");
  EXPECT_EQ(engine::SaveTypeName<std::vector<Record>>::name(), "list<Record>");

  saves().save("plain", Plain{9});
  EXPECT_EQ(saves().load<Plain>("plain").value, 9);
  // The stored text 9 would parse as an int; the tag alone makes this raise.
  EXPECT_THROW(saves().load<int>("plain"), std::runtime_error);
}

}  // namespace
