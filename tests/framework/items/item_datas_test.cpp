// The item list: the current item and its fallbacks, the favourite, lookups, the lock and ownership
// queries, the change event once per change, and the export and restore of the items' state.
#include "framework/items/item_datas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/app_fixture.h"

namespace gunsim {

// An item type of the list's own, so its change event is this test's alone.
class Gadget : public ItemData {};
GUNSIM_DERIVED_RECORD_FIELDS(Gadget, ItemData)
GUNSIM_RECORD_JSON(Gadget)

namespace {

class ItemDatasTest : public testing_support::AppFixture {
 protected:
  // Items A, B, C, ... named and with ids a, b, c, ...
  ItemDatas<Gadget> Make(size_t count) {
    ItemDatas<Gadget> items;
    for (size_t i = 0; i < count; ++i) {
      Gadget& item = items.list.emplace_back();
      item.name = std::string(1, char('A' + i));
      item.id = std::string(1, char('a' + i));
    }
    return items;
  }
  std::vector<std::string> Selected(ItemDatas<Gadget>& items) {
    std::vector<std::string> ids;
    for (const Gadget& item : items.list)
      if (item.isSelected) ids.push_back(item.id);
    return ids;
  }
};

TEST_F(ItemDatasTest, AnEmptyListGivesNoneEverywhere) {
  ItemDatas<Gadget> items;
  EXPECT_EQ(items.current(), nullptr);
  EXPECT_EQ(items.favorite(), nullptr);
  EXPECT_EQ(items.GetById("a"), nullptr);
  EXPECT_EQ(items.GetByname("A"), nullptr);
  EXPECT_EQ(items.GetDiffirentBy(nullptr, false), nullptr);
  EXPECT_TRUE(items.GetAllDiffirentBy(nullptr).empty());
  EXPECT_EQ(items.GetNotUnlocked(true), nullptr);
  EXPECT_EQ(items.GetOwnerBy(CurrencyType::Soft, false), nullptr);
  EXPECT_TRUE(items.saveList().empty());
}

TEST_F(ItemDatasTest, TheCurrentItemFallsBackAndIsMarkedOwnedAndSelected) {
  auto items = Make(3);
  items.list[0].isSelected = true;  // selected, not owned
  items.list[1].isOwner = true;     // owned, not selected
  EXPECT_EQ(items.current(), &items.list[1]);
  EXPECT_TRUE(items.list[1].isOwner && items.list[1].isSelected);
  EXPECT_TRUE(items.list[0].isSelected);  // a read unselects nothing

  auto plain = Make(3);
  EXPECT_EQ(plain.current(), &plain.list[0]);
  EXPECT_TRUE(plain.list[0].isOwner && plain.list[0].isSelected);

  // A remembered item whose name is emptied is replaced by the fallback order.
  plain.list[2].isOwner = plain.list[2].isSelected = true;
  plain.list[0].name.clear();
  plain.list[0].isSelected = false;
  EXPECT_EQ(plain.current(), &plain.list[2]);
  // Reset keeps the remembered item, and the next read marks it again.
  plain.ResetData();
  EXPECT_FALSE(plain.list[2].isOwner);
  EXPECT_EQ(plain.current(), &plain.list[2]);
  EXPECT_TRUE(plain.list[2].isOwner && plain.list[2].isSelected);
  EXPECT_EQ(log().lines().size(), 0u);
}

TEST_F(ItemDatasTest, WritingTheCurrentItemLogsAndAnnouncesOncePerChange) {
  auto items = Make(3);
  std::vector<std::string> announced;
  const auto token =
      ItemDatas<Gadget>::OnChanged().subscribe([&](Gadget* item) { announced.push_back(item->id); });
  items.current(&items.list[1]);
  items.current(&items.list[1]);  // the same item: nothing
  items.current(&items.list[2]);
  EXPECT_EQ(announced, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(log().count("Gadget Current OnChanged b"), 1);
  EXPECT_EQ(log().count("Gadget Current OnChanged c"), 1);
  EXPECT_EQ(Selected(items), std::vector<std::string>{"c"});
  EXPECT_FALSE(items.list[2].isOwner);  // a write leaves ownership alone

  items.current(nullptr);  // none: the old one is unselected, nothing logged or announced
  EXPECT_TRUE(Selected(items).empty());
  EXPECT_EQ(announced.size(), 2u);

  // An item that is not in the list is refused.
  Gadget stranger;
  stranger.id = "z";
  items.current(&stranger);
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_FALSE(stranger.isSelected);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "Gadget current: the item \"z\" is not in the list"));

  // Every list of the type shares the event; an unsubscribed callback hears nothing.
  auto other = Make(2);
  other.current(&other.list[1]);
  EXPECT_EQ(announced.back(), "b");
  ItemDatas<Gadget>::OnChanged().unsubscribe(token);
  other.current(&other.list[0]);
  EXPECT_EQ(announced.size(), 3u);
}

TEST_F(ItemDatasTest, FavouriteLookupsAndTheStateQueries) {
  auto items = Make(4);
  items.list[0].count = -1;
  items.list[1].count = 3;
  items.list[2].count = 3;
  EXPECT_EQ(items.favorite(), &items.list[1]);

  EXPECT_EQ(items.GetById("c"), &items.list[2]);
  EXPECT_EQ(items.GetByname("D"), &items.list[3]);
  EXPECT_EQ(items.GetById("nope"), &items.list[0]);  // the current item, marked owned and selected
  EXPECT_TRUE(items.list[0].isOwner && items.list[0].isSelected);

  items.list[0].isUnlocked = true;
  items.list[2].unlock = CurrencyType::Ad;
  items.list[3].unlock = CurrencyType::Ad;
  items.list[3].isUnlocked = true;
  items.list[3].isOwner = true;
  EXPECT_EQ(items.GetNotUnlockedBy(CurrencyType::Soft, false), &items.list[1]);  // Soft matches every kind
  EXPECT_EQ(items.GetNotUnlockedBy(CurrencyType::Ad, false), &items.list[2]);
  EXPECT_EQ(items.GetNotUnlockedBy(CurrencyType::VIP, false), nullptr);
  EXPECT_EQ(items.GetUnlockedBy(CurrencyType::Ad, false), &items.list[3]);
  EXPECT_EQ(items.GetOwnerBy(CurrencyType::Ad, false), &items.list[3]);
  EXPECT_EQ(items.GetOwnerBy(CurrencyType::Level, false), &items.list[0]);
  for (Gadget& item : items.list) item.isUnlocked = true;
  EXPECT_EQ(items.GetNotUnlocked(false), nullptr);
  EXPECT_EQ(items.GetNotUnlocked(true), nullptr);

  // Only A is locked: a different locked item than A is none, so the current item comes back.
  for (Gadget& item : items.list) item.isUnlocked = item.id != "a";
  EXPECT_EQ(items.GetDiffirentBy(&items.list[0], false), items.current());
}

TEST_F(ItemDatasTest, RandomPicksCoverEveryCandidateAndOrder) {
  auto items = Make(4);
  std::set<std::string> picked;
  std::map<std::string, int> orders;
  for (int i = 0; i < 400; ++i) {
    picked.insert(items.GetDiffirentBy(&items.list[0], false)->id);
    std::string order;
    for (Gadget* item : items.GetAllDiffirentBy(&items.list[3])) order += item->id;
    ++orders[order];
  }
  EXPECT_EQ(picked, (std::set<std::string>{"b", "c", "d"}));
  EXPECT_EQ(orders.size(), 6u);  // every order of a, b, c
  for (const auto& [order, times] : orders) EXPECT_GT(times, 20) << order;
  EXPECT_EQ(items.GetAllDiffirentBy(nullptr).size(), 4u);
}

TEST_F(ItemDatasTest, ExportAndRestoreCarryTheStateAndLeaveOneItemSelected) {
  auto items = Make(4);
  items.list[0].isUnlocked = true;
  items.list[0].count = 5;
  items.list[1].isOwnerPay = 1;  // paid for, though locked and not owned
  items.list[1].isOwnerBy = CurrencyType::Hard;
  items.list[3].isOwner = true;
  items.current(&items.list[3]);
  const std::vector<ItemData> saved = items.saveList();
  ASSERT_EQ(saved.size(), 3u);  // C is locked, unowned and unpaid
  EXPECT_EQ(saved[0].id, "a");
  EXPECT_EQ(saved[1].isOwnerBy, CurrencyType::Hard);
  EXPECT_EQ(saved[2].isSelected, true);
  EXPECT_EQ(saved[0].name, "");  // only the id and the state travel

  // Through the stored form and back, into a list whose current item is another one.
  const auto back = nlohmann::json(saved).get<std::vector<ItemData>>();
  auto restored = Make(4);
  restored.current(&restored.list[1]);
  restored.list[2].count = 9;
  restored.UpdateFromSaveData(&back);
  EXPECT_EQ(restored.list[0].count, 5);
  EXPECT_TRUE(restored.list[0].isUnlocked);
  EXPECT_EQ(restored.list[1].isOwnerPay, 1);
  EXPECT_EQ(restored.list[2].count, 9);  // no record: as it was
  EXPECT_EQ(Selected(restored), std::vector<std::string>{"d"});
  EXPECT_EQ(restored.current(), &restored.list[3]);

  // Export, reset, restore: the exported items get their state back, the others stay reset.
  items.ResetData();
  items.UpdateFromSaveData(&saved);
  EXPECT_EQ(items.list[0].count, 5);
  EXPECT_EQ(items.list[2].count, 0);
  EXPECT_EQ(Selected(items), std::vector<std::string>{"d"});
  items.UpdateFromSaveData(nullptr);  // no list: nothing at all
  EXPECT_EQ(Selected(items), std::vector<std::string>{"d"});
}

TEST_F(ItemDatasTest, IdsFromNamesAndIndexesFromPositions) {
  auto items = Make(3);
  items.list[0].name = " Big-Gun Mk 2";
  items.list[1].name = "ÉLAN\t";
  items.list[2].name = "a-b c";
  items.UpdateIdByName();
  EXPECT_EQ(items.list[0].id, "_big_gun_mk_2");
  EXPECT_EQ(items.list[1].id, "élan");
  EXPECT_EQ(items.list[2].id, "a_b_c");
  items.list[1].index = 7;
  items.UpdateIndex();
  EXPECT_EQ(items.list[1].index, 1);
  EXPECT_EQ(items.list[2].index, 2);
}

TEST_F(ItemDatasTest, TheAssetFormIsTheListAndACopyRemembersNoCurrentItem) {
  app().assets().registerJson(
      "test/gadgets",
      {{"list",
        {{{"name", "A"}, {"id", "a"}, {"isOwner", true}}, {{"name", "B"}, {"id", "b"}, {"unlock", "Ad"}}}}});
  auto items = app().assets().loadSettings<ItemDatas<Gadget>>("test/gadgets");
  ASSERT_TRUE(items);
  ASSERT_EQ(items->list.size(), 2u);
  EXPECT_EQ(items->list[1].unlock, CurrencyType::Ad);
  items->current(&items->list[1]);
  ItemDatas<Gadget> copy = *items;
  EXPECT_EQ(copy.current(), &copy.list[0]);  // found afresh: the first selected and owned is none, A is owned
  app().assets().registerJson("test/broken", {{"list", {{{"unlock", "Gold"}}}}});
  EXPECT_FALSE(app().assets().loadSettings<ItemDatas<Gadget>>("test/broken"));
}

}  // namespace
}  // namespace gunsim
