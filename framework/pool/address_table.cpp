// The address table: linear probing, and deletion that shifts the following entries back so that no
// tombstones build up under objects that come and go.
#include "framework/pool/address_table.h"

namespace gunsim {

size_t AddressTable::home(const void* address) const {
  // Fibonacci hashing: the high bits of the product mix every bit of the address, whose low bits
  // are alignment zeros.
  return size_t((uint64_t(reinterpret_cast<uintptr_t>(address)) * 0x9E3779B97F4A7C15ull) >> shift_);
}

uint32_t AddressTable::find(const void* address) const {
  if (used_ == 0 || !address) return none;
  const size_t mask = entries_.size() - 1;
  for (size_t i = home(address);; i = (i + 1) & mask) {
    const Entry& entry = entries_[i];
    if (entry.address == address) return entry.number;
    if (!entry.address) return none;
  }
}

void AddressTable::set(const void* address, uint32_t number) {
  if (!address) return;
  if ((used_ + 1) * 2 > entries_.size()) grow();
  const size_t mask = entries_.size() - 1;
  for (size_t i = home(address);; i = (i + 1) & mask) {
    Entry& entry = entries_[i];
    if (entry.address == address) {
      entry.number = number;
      return;
    }
    if (!entry.address) {
      entry = {address, number};
      ++used_;
      return;
    }
  }
}

void AddressTable::erase(const void* address, uint32_t number) {
  if (used_ == 0 || !address) return;
  const size_t mask = entries_.size() - 1;
  size_t hole = home(address);
  for (;; hole = (hole + 1) & mask) {
    if (!entries_[hole].address) return;
    if (entries_[hole].address == address) break;
  }
  if (entries_[hole].number != number) return;
  entries_[hole] = {};
  --used_;
  // An entry after the hole moves into it unless its home lies cyclically in (hole, here]: then the
  // hole is not on its probe path.
  for (size_t here = (hole + 1) & mask; entries_[here].address; here = (here + 1) & mask) {
    const size_t wanted = home(entries_[here].address);
    const bool reachable =
        hole <= here ? (wanted <= hole || wanted > here) : (wanted <= hole && wanted > here);
    if (!reachable) continue;
    entries_[hole] = entries_[here];
    entries_[here] = {};
    hole = here;
  }
}

void AddressTable::grow() {
  std::vector<Entry> old = std::move(entries_);
  const size_t length = old.empty() ? 64 : old.size() * 2;
  entries_.assign(length, Entry{});
  shift_ = 64;
  for (size_t n = length; n > 1; n >>= 1) --shift_;
  used_ = 0;
  for (const Entry& entry : old)
    if (entry.address) set(entry.address, entry.number);
}

}  // namespace gunsim
