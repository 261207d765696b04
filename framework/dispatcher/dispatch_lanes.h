// The dispatcher's pending entries: a few lanes, each thread appending to its own, ordered across
// lanes by tickets.
//
// Producers never queue behind each other on one lock: each lane has its own. What they share is one
// word, the latest ticket and the lane holding it. A lane holding the latest ticket stamps its
// entries with it and only reads the word; any other lane first makes the next ticket its own. So a
// ticket belongs to one lane, and an entry queued after another one finished queueing, on whatever
// thread, has a larger ticket: ticket order, and lane order within a ticket, is the order in which
// the entries were queued.
//
// A take reads the latest ticket first and then empties the lanes one at a time; it hands over the
// entries ticketed up to that reading. Any entry with a later ticket was begun after the take
// began, and it waits for the next take, so no entry handed over ever comes after one left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/routine.h"

namespace gunsim::dispatch {

// A queued entry: a routine to start, or an action to run.
struct Entry {
  engine::Routine routine;
  std::function<void()> action;
  uint64_t ticket = 0;  // set by Push
};

// Appends an entry to the calling thread's lane. Any thread.
void Push(Entry&& entry);
// Hands every entry queued before this call began to run, in the order they were queued. When run
// returns false, the entry it was given and all later ones of the take are moved to unrun instead,
// in order. Entries queued from then on wait for the next take. One taker at a time (the main-thread
// drain); a take started from inside run takes nothing.
void TakeAll(const std::function<bool(Entry&)>& run, std::vector<Entry>& unrun);
// The entries queued and not yet handed over.
size_t Count();
// Drops every entry queued and not yet handed over.
void Clear();

}  // namespace gunsim::dispatch
