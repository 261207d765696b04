// The item list's class-wide change event from several threads: subscriptions come and go on other
// threads while the main thread writes the current item and raises it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/items/item_datas.h"
#include "tests/support/app_fixture.h"

namespace gunsim {

// An item type of this program's own, so its change event is this test's alone.
class Badge : public ItemData {};
GUNSIM_DERIVED_RECORD_FIELDS(Badge, ItemData)
GUNSIM_RECORD_JSON(Badge)

namespace {

using ItemDatasThreadTest = testing_support::AppFixture;

TEST_F(ItemDatasThreadTest, SubscribingFromOtherThreadsWhileRaising) {
  ItemDatas<Badge> items;
  items.list.resize(2);
  items.list[0].id = "a";
  items.list[1].id = "b";
  std::atomic<int> heard{0};
  const auto listener = [&heard](Badge*) { heard.fetch_add(1, std::memory_order_relaxed); };
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&listener] {
      for (int i = 0; i < 200; ++i) {
        auto token = ItemDatas<Badge>::OnChanged().subscribe(listener);
        ItemDatas<Badge>::OnChanged().unsubscribe(token);
      }
    });
  // A subscriber that stays hears every change, whatever the others do meanwhile.
  int changes = 0;
  const auto steady = ItemDatas<Badge>::OnChanged().subscribe([&changes](Badge*) { ++changes; });
  for (int i = 0; i < 200; ++i) items.current(&items.list[size_t(i % 2)]);
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(changes, 200);
  ItemDatas<Badge>::OnChanged().unsubscribe(steady);
  EXPECT_FALSE(ItemDatas<Badge>::OnChanged().hasSubscribers());
}

}  // namespace
}  // namespace gunsim
