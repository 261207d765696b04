// The dispatcher's lanes: the ticketed append, and the take that runs the lanes' entries in ticket
// order where they lie.
#include "framework/dispatcher/dispatch_lanes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <mutex>

#include "framework/dispatcher/spin_lock.h"

namespace gunsim::dispatch {
namespace {

// Threads share lanes round-robin once there are more of them than lanes; a shared lane is still
// correct (its lock orders its writers), only slower.
constexpr size_t kLaneCount = 8;
// The shared word is (ticket << kLaneBits) | lane.
constexpr uint64_t kLaneBits = 8;
constexpr uint64_t kLaneMask = (uint64_t(1) << kLaneBits) - 1;
constexpr uint64_t kNoLane = kLaneMask;
static_assert(kLaneCount < kNoLane, "a lane index and 'no lane' fit the low bits");

struct Lane {
  alignas(64) SpinLock lock;   // held by the lane's threads to append, by the taker to swap
  std::vector<Entry> entries;  // guarded by lock; tickets never decrease along it
  // The taker's: what it took from the lane, oldest first. What a take leaves here (ticketed after
  // it began) comes first at the next one.
  alignas(64) std::vector<Entry> taken;
  size_t handOver = 0;  // the taker's: how many of taken this take hands over
};

struct Lanes {
  std::array<Lane, kLaneCount> lanes;
  // Read by every push: a cache line of its own.
  alignas(64) std::atomic<uint64_t> latest{kNoLane};
  alignas(64) std::atomic<uint32_t> threadsSeen{0};
  std::vector<Entry*> order;  // the taker's: this take's entries in ticket order
  bool taking = false;        // the taker's
};

Lanes& lanes() {
  static Lanes l;
  return l;
}

Lane& localLane() {
  thread_local Lane& lane =
      lanes().lanes[lanes().threadsSeen.fetch_add(1, std::memory_order_relaxed) % kLaneCount];
  return lane;
}

uint64_t TicketOf(uint64_t word) { return word >> kLaneBits; }

// The latest ticket if this lane holds it, else the next one made this lane's; false when another
// lane took the next one first.
bool TryTicket(std::atomic<uint64_t>& latest, uint64_t laneIndex, uint64_t& ticket) {
  uint64_t word = latest.load(std::memory_order_acquire);
  if ((word & kLaneMask) != laneIndex) {
    const uint64_t mine = ((TicketOf(word) + 1) << kLaneBits) | laneIndex;
    if (!latest.compare_exchange_strong(word, mine, std::memory_order_acq_rel, std::memory_order_acquire))
      return false;
    word = mine;
  }
  ticket = TicketOf(word);
  return true;
}

void Pause(unsigned times) {
  for (unsigned i = 0; i < times; ++i) SpinLock::pause();
}

// Moves the lane's queued entries behind what the last take left in taken.
void TakeLane(Lane& lane) {
  std::lock_guard lock(lane.lock);
  if (lane.entries.empty()) return;
  if (lane.taken.empty()) {
    lane.entries.swap(lane.taken);  // the common case: the emptied buffer goes back to the lane
    return;
  }
  lane.taken.insert(lane.taken.end(), std::make_move_iterator(lane.entries.begin()),
                    std::make_move_iterator(lane.entries.end()));
  lane.entries.clear();
}

// Puts what this take hands over in ticket order. Each lane's entries already are, and a ticket
// belongs to one lane, so the lanes merge without ties; a lane's run of entries below every other
// lane's next ticket goes over in one stretch.
void OrderByTicket(Lanes& all, size_t total) {
  all.order.clear();
  all.order.reserve(total);
  std::array<Lane*, kLaneCount> active{};
  std::array<size_t, kLaneCount> next{};
  size_t activeCount = 0;
  for (Lane& lane : all.lanes)
    if (lane.handOver > 0) active[activeCount++] = &lane;
  while (activeCount > 0) {
    size_t best = 0;
    uint64_t runnerUp = UINT64_MAX;
    for (size_t i = 1; i < activeCount; ++i) {
      const uint64_t ticket = active[i]->taken[next[i]].ticket;
      if (ticket < active[best]->taken[next[best]].ticket) {
        runnerUp = active[best]->taken[next[best]].ticket;
        best = i;
      } else {
        runnerUp = std::min(runnerUp, ticket);
      }
    }
    Lane& lane = *active[best];
    size_t& at = next[best];
    do {
      all.order.push_back(&lane.taken[at++]);
    } while (at < lane.handOver && lane.taken[at].ticket < runnerUp);
    if (at == lane.handOver) {
      --activeCount;
      active[best] = active[activeCount];
      next[best] = next[activeCount];
    }
  }
}

// Every lane's lock at once, for the rare whole-queue reads and clears.
class AllLanesLocked {
 public:
  AllLanesLocked() {
    for (Lane& lane : lanes().lanes) lane.lock.lock();
  }
  ~AllLanesLocked() {
    for (Lane& lane : lanes().lanes) lane.lock.unlock();
  }
  AllLanesLocked(const AllLanesLocked&) = delete;
  AllLanesLocked& operator=(const AllLanesLocked&) = delete;
};

}  // namespace

// While another lane holds the latest ticket, a lane waits a moment (about a microsecond, doubling
// after each lost race) before it takes the next one: the holder meanwhile queues on while only
// reading the shared word, where taking it at once would move the word between cores on every entry
// and cap all producers together at one such move per entry. The waits hold no lock. A single
// producer keeps the ticket and never waits; against the next frame's drain the moment is nothing.
void Push(Entry&& entry) {
  constexpr unsigned kFirstWait = 64;  // pauses
  constexpr unsigned kLongestWait = 1024;
  Lanes& all = lanes();
  Lane& lane = localLane();
  const uint64_t laneIndex = uint64_t(&lane - all.lanes.data());
  if ((all.latest.load(std::memory_order_acquire) & kLaneMask) != laneIndex) Pause(kFirstWait);
  for (unsigned wait = kFirstWait;; wait = std::min(wait * 2, kLongestWait)) {
    {
      // The ticket and the append in one hold of the lane's lock, so a take sees both or neither.
      std::lock_guard lock(lane.lock);
      if (uint64_t ticket = 0; TryTicket(all.latest, laneIndex, ticket)) {
        entry.ticket = ticket;
        lane.entries.push_back(std::move(entry));
        return;
      }
    }
    Pause(wait);
  }
}

void TakeAll(const std::function<bool(Entry&)>& run, std::vector<Entry>& unrun) {
  Lanes& all = lanes();
  if (all.taking) return;
  const uint64_t lastTicket = TicketOf(all.latest.load(std::memory_order_acquire));
  size_t total = 0;
  for (Lane& lane : all.lanes) {
    TakeLane(lane);
    auto later = std::upper_bound(lane.taken.begin(), lane.taken.end(), lastTicket,
                                  [](uint64_t ticket, const Entry& entry) { return ticket < entry.ticket; });
    lane.handOver = size_t(later - lane.taken.begin());
    total += lane.handOver;
  }
  if (total == 0) return;
  // Whatever happens in run, the handed-over entries leave the lanes and the next take can start.
  struct EndOfTake {
    Lanes& all;
    ~EndOfTake() {
      for (Lane& lane : all.lanes) {
        if (lane.handOver == lane.taken.size())
          lane.taken.clear();  // keeps its capacity for the lane's next round
        else
          lane.taken.erase(lane.taken.begin(), lane.taken.begin() + std::ptrdiff_t(lane.handOver));
        lane.handOver = 0;
      }
      all.taking = false;
    }
  } endOfTake{all};
  all.taking = true;
  OrderByTicket(all, total);
  // Run where they lie: moving each entry out first would cost more than the action itself.
  size_t next = 0;
  while (next < total && run(*all.order[next])) ++next;
  for (; next < total; ++next) unrun.push_back(std::move(*all.order[next]));
}

size_t Count() {
  AllLanesLocked locked;
  size_t count = 0;
  for (const Lane& lane : lanes().lanes) count += lane.entries.size() + (lane.taken.size() - lane.handOver);
  return count;
}

void Clear() {
  std::vector<Entry> dropped;  // destroyed outside the locks: a routine's frame may own anything
  AllLanesLocked locked;
  for (Lane& lane : lanes().lanes) {
    for (Entry& entry : lane.entries) dropped.push_back(std::move(entry));
    lane.entries.clear();
    if (lanes().taking) continue;  // a take in progress owns its entries
    for (Entry& entry : lane.taken) dropped.push_back(std::move(entry));
    lane.taken.clear();
  }
}

}  // namespace gunsim::dispatch
