// The index queue: first in, first out across draining, refilling and dropping the taken front.
#include "framework/pool/index_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace {

using gunsim::IndexQueue;

// Compares the queue with a plain model or with a list worked out by hand, copying its range from
// begin to end so that order and content are checked at once.
std::vector<uint32_t> items(const IndexQueue& queue) { return {queue.begin(), queue.end()}; }

TEST(IndexQueues, KeepOrderAgainstADequeUnderMixedUse) {
  IndexQueue queue;
  std::deque<uint32_t> expected;
  std::mt19937 random(7);
  uint32_t next = 0;
  for (int step = 0; step < 20000; ++step) {
    // Pushes about two times in three, so the queue grows over the run, and pushes when empty, so
    // front and popFront have an item to work on.
    if (random() % 3 != 0 || expected.empty()) {
      queue.pushBack(next);
      expected.push_back(next++);
    } else {
      ASSERT_EQ(queue.front(), expected.front()) << "step " << step;
      queue.popFront();
      expected.pop_front();
    }
    ASSERT_EQ(queue.size(), expected.size());
    if (step % 101 == 0) {
      ASSERT_EQ(items(queue), std::vector<uint32_t>(expected.begin(), expected.end()));
    }
  }
}

TEST(IndexQueues, KeepIfDropsInPlaceAndKeepsOrder) {
  IndexQueue queue;
  for (uint32_t i = 0; i < 10; ++i) queue.pushBack(i);
  queue.popFront();
  queue.popFront();
  // The taken 0 is even too: it would show up again if the filter reached the front already
  // popped.
  queue.keepIf([](uint32_t item) { return item % 2 == 0; });
  EXPECT_EQ(items(queue), (std::vector<uint32_t>{2, 4, 6, 8}));
  queue.pushBack(11);
  EXPECT_EQ(queue.front(), 2u);
  EXPECT_EQ(items(queue).back(), 11u);
}

}  // namespace
