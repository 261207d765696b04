// The address table: finding, replacing and forgetting numbers, across growth and colliding probes.
#include "framework/pool/address_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

using gunsim::AddressTable;

const void* addressOf(uintptr_t n) { return reinterpret_cast<const void*>(n * 16 + 16); }

TEST(AddressTables, FindSetAndEraseOnlyTheNumberGiven) {
  AddressTable table;
  EXPECT_EQ(table.find(addressOf(1)), AddressTable::none) << "empty";
  EXPECT_EQ(table.find(nullptr), AddressTable::none);
  table.set(addressOf(1), 7);
  table.set(addressOf(2), 8);
  EXPECT_EQ(table.find(addressOf(1)), 7u);
  table.set(addressOf(1), 9);
  EXPECT_EQ(table.find(addressOf(1)), 9u) << "replaced";
  EXPECT_EQ(table.size(), 2u);
  table.erase(addressOf(1), 7);
  EXPECT_EQ(table.find(addressOf(1)), 9u) << "a stale number forgets nothing";
  table.erase(addressOf(1), 9);
  EXPECT_EQ(table.find(addressOf(1)), AddressTable::none);
  EXPECT_EQ(table.find(addressOf(2)), 8u);
  EXPECT_EQ(table.size(), 1u);
}

// Random sets and erases over few addresses, so that probes collide and erasing shifts entries back
// across the wrap of the array, held against a plain map at every step.
TEST(AddressTables, AgreeWithAMapUnderChurn) {
  AddressTable table;
  std::unordered_map<const void*, uint32_t> expected;
  std::mt19937 random(12345);
  for (int step = 0; step < 200000; ++step) {
    const void* address = addressOf(random() % 300);
    const auto number = uint32_t(random() % 4);
    if (random() % 2) {
      table.set(address, number);
      expected[address] = number;
    } else {
      table.erase(address, number);
      if (auto found = expected.find(address); found != expected.end() && found->second == number)
        expected.erase(found);
    }
    if (step % 97 == 0) {
      ASSERT_EQ(table.size(), expected.size()) << "step " << step;
      for (uintptr_t n = 0; n < 300; ++n) {
        auto found = expected.find(addressOf(n));
        ASSERT_EQ(table.find(addressOf(n)), found == expected.end() ? AddressTable::none : found->second)
            << "step " << step << " address " << n;
      }
    }
  }
}

}  // namespace
