// Records described once by their field table: what is written is what is read back; a missing field
// keeps its default; anything of the wrong type or out of range refuses the record and names the field.
#include "framework/records/record_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gunsim {
// An enumeration of the game's namespace, where its plain JSON conversions are found too.
enum class RecordsTestKind { Plain = 0, Rare = 1 };
}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::RecordsTestKind> {
  static constexpr std::pair<gunsim::RecordsTestKind, std::string_view> entries[] = {
      {gunsim::RecordsTestKind::Plain, "Plain"}, {gunsim::RecordsTestKind::Rare, "Rare"}};
};

namespace records_test {

using Kind = gunsim::RecordsTestKind;

struct Part {
  std::string name = "part";
  float weight = 1.5f;
  bool operator==(const Part&) const = default;
};
GUNSIM_RECORD(Part, name, weight)

struct Item {
  int32_t count = -1;
  uint8_t level = 1;
  bool owned = false;
  Kind kind = Kind::Plain;
  engine::Vec3 place{0, 0, 0};
  std::vector<int32_t> marks;
  std::vector<Part> parts;
  bool operator==(const Item&) const = default;
};
GUNSIM_RECORD(Item, count, level, owned, kind, place, marks, parts)

// A record that adds fields to another: the base's fields come first, in the same object.
struct SpecialItem : Item {
  std::string badge;
  bool operator==(const SpecialItem&) const = default;
};
GUNSIM_DERIVED_RECORD_FIELDS(SpecialItem, Item, badge)
GUNSIM_RECORD_JSON(SpecialItem)

}  // namespace records_test

namespace {

using records_test::Item;
using records_test::Kind;
using records_test::SpecialItem;

TEST(RecordFields, WhatIsWrittenReadsBackEqual) {
  SpecialItem item;
  item.count = 2'000'000'000;
  item.level = 255;
  item.owned = true;
  item.kind = Kind::Rare;
  item.place = {1.5f, -2, 3};
  item.marks = {3, 0, -7};
  item.parts = {{"barrel", 0.25f}, {"", 0}};
  item.badge = "\xc3\x89lite";
  const nlohmann::json json = item;
  EXPECT_EQ(json["kind"], "Rare");
  EXPECT_EQ(json["place"], nlohmann::json::array({1.5, -2.0, 3.0}));
  EXPECT_EQ(json["parts"][0]["name"], "barrel");
  EXPECT_EQ(json.size(), 8u);  // the base's seven fields and its own
  EXPECT_EQ(json.get<SpecialItem>(), item);
}

TEST(RecordFields, MissingFieldsTakeTheDefaultNotWhatTheTargetHeld) {
  Item target;
  target.count = 9;
  target.marks = {1};
  target = nlohmann::json{{"owned", true}, {"parts", {{{"weight", 2}}}}}.get<Item>();
  Item expected;
  expected.owned = true;
  expected.parts = {{"part", 2.f}};
  EXPECT_EQ(target, expected);
  EXPECT_EQ(nlohmann::json::object().get<Item>(), Item{});
  // Keys the record does not describe are not its business.
  EXPECT_EQ((nlohmann::json{{"unknown", "x"}}.get<Item>()), Item{});
}

TEST(RecordFields, WrongTypesAndRangesRefuseTheRecordNamingTheField) {
  const struct {
    nlohmann::json json;
    const char* message;
  } cases[] = {
      {{{"count", 1.5}}, "field count: a whole number is expected, not 1.5"},
      {{{"count", true}}, "field count: a whole number is expected, not true"},
      {{{"count", "3"}}, "field count: a whole number is expected, not \"3\""},
      {{{"count", 2147483648LL}}, "field count: a whole number is out of range: 2147483648"},
      {{{"count", -2147483649LL}}, "field count: a whole number is out of range: -2147483649"},
      {{{"level", 256}}, "field level: a whole number is out of range: 256"},
      {{{"level", -1}}, "field level: a whole number is out of range: -1"},
      {{{"owned", 1}}, "field owned: true or false is expected, not 1"},
      {{{"kind", "rare"}}, "field kind: Plain or Rare is expected, not \"rare\""},
      {{{"kind", 1}}, "field kind: Plain or Rare is expected, not 1"},
      {{{"place", {1, 2}}}, "field place: a 3D vector [x, y, z] is expected, not [1,2]"},
      {{{"marks", {1, "2"}}}, "field marks: entry 1: a whole number is expected, not \"2\""},
      {{{"marks", 5}}, "field marks: a list is expected, not 5"},
      {{{"parts", {{{"weight", 1e300}}}}},
       "field parts: entry 0: field weight: a number is out of range: 1e+300"},
      {{{"parts", {{{"name", nullptr}}}}}, "field parts: entry 0: field name: a text is expected, not null"},
      {{{"parts", {7}}}, "field parts: entry 0: a record is expected, not 7"},
      {nlohmann::json::array(), "a record is expected, not []"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.dump());
    try {
      (void)c.json.get<Item>();
      ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // The largest and smallest values that fit are taken.
  EXPECT_EQ((nlohmann::json{{"count", -2147483648LL}}.get<Item>().count), INT32_MIN);
  EXPECT_EQ((nlohmann::json{{"level", 255}}.get<Item>().level), 255);
}

TEST(RecordFields, NamedEnumerationsAreTheirNamesOnTheirOwnToo) {
  EXPECT_EQ(nlohmann::json(Kind::Rare), "Rare");
  EXPECT_EQ(nlohmann::json("Plain").get<Kind>(), Kind::Plain);
  EXPECT_THROW((void)nlohmann::json(0).get<Kind>(), std::invalid_argument);
}

}  // namespace
